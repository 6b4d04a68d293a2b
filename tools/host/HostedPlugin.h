#pragma once

#include "Platform.h"
#include "Signals.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <chrono>
#include <functional>
#include <optional>

namespace QLA
{

/** Where a host finds each parameter. */
enum HostParameter
{
    gainReductionParameter,
    powerParameter,
    limitParameter,
    linkParameter,
    gainParameter,
    ratioParameter,
    attackParameter,
    releaseParameter,
    outputParameter,
    numHostParameters
};

/** One instance of a built plug-in, driven through the VST2 interface as a workstation would drive it.

    process() may run on an audio thread, and parameters may be set on any. The rest belongs to the thread that made it.
*/
class HostedPlugin
{
public:
    /** Throws std::runtime_error if the file is not a plug-in that wants to run. */
    explicit HostedPlugin (const std::string& path);
    ~HostedPlugin();

    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* pointer = nullptr, float number = 0.0f);
    std::string getText (int opcode, int index = 0);

    /** Switches the plug-in off, tells it the conditions, and switches it on. */
    void prepare (double sampleRate, int blockSize, int precision = kVstProcessPrecision32);

    /** False if the plug-in refuses. */
    bool setChannels (int numInputs, int numOutputs);

    void process (int numFrames, float** channels) { effect->processReplacing (effect, channels, channels, numFrames); }
    void process (int numFrames, double** channels)
    {
        effect->processDoubleReplacing (effect, channels, channels, numFrames);
    }

    template <typename Sample>
    Stereo<Sample> render (Stereo<Sample> audio, int blockSize = 512)
    {
        audio.forEachBlock (blockSize, [this] (int numFrames, Sample** channels) { process (numFrames, channels); });
        return audio;
    }

    float getParameter (int index) { return effect->getParameter (effect, index); }
    void setParameter (int index, float value) { effect->setParameter (effect, index, value); }

    /** The eight parameters from Power to Output. */
    std::array<float, 8> getControls();
    void setControls (const std::array<float, 8>& values);

    std::string getChunk();
    void setChunk (std::string chunk);

    void openEditor();
    void closeEditor();

    /** Lets the open editor handle its events for a while. False once the user has closed the window. */
    bool runEditor (std::chrono::milliseconds duration);

    NativeWindow& getWindow() { return window.value(); }

    /** Hears every call to the host, on the thread that made it. Set it before other threads start. */
    std::function<void (int opcode, int index, float value)> onHostCall;

    AEffect* effect = nullptr;

private:
    static VstIntPtr answer (AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* pointer, float number);

    SharedLibrary library;
    std::optional<NativeWindow> window;
};

} // namespace QLA
