#pragma once

#include "BaseDsp.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <functional>

namespace QLA
{

constexpr int maxParameters = 64;
constexpr int maxPrograms = 32;

struct Program
{
    int index = 0;
    juce::String name;
    std::array<float, maxParameters> values {}; // normalised, by ParameterIndex
    int numValues = 0;
};

/** Everything between the host and a BaseDsp that does not depend on which parameters there are.

    The process functions run on the audio thread, and allocate nothing. prepareToPlay() runs between blocks on any
    thread; programs and state belong to the host's main thread. Parameters may change on any thread, and reach the
    signal processing at the start of the next block.
*/
class BaseProcessor : public juce::AudioProcessor
{
public:
    BaseProcessor();

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) noexcept override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) noexcept override;
    void processBlockBypassed (juce::AudioBuffer<double>&, juce::MidiBuffer&) noexcept override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) noexcept override;

    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return numPrograms; }
    int getCurrentProgram() override { return currentProgram; }
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}

    /** The host's way in. Hosts select a program unasked while they load a project, which would wipe out the restored
        settings, so the first request before any audio is ignored.
    */
    void setCurrentProgram (int index) override;

    /** The user's way in, which always applies. */
    void applyProgram (int index);

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    std::array<Program, maxPrograms> programs;
    int numPrograms = 0;

    /** Owned by the product's class, and set for as long as that lives. */
    BaseDsp* dsp = nullptr;

    juce::AudioProcessorValueTreeState parameters { *this, nullptr };
    std::array<juce::String, maxParameters> parameterIds;

    // What the host said at the last preparation; 0 before the first.
    std::atomic<double> lastSampleRate { 0.0 };
    std::atomic<int> lastBlockSize { 0 }, lastNumInputs { 0 }, lastNumOutputs { 0 };

protected:
    virtual void createParameters() = 0;

    /** Called on the audio thread for each value that the signal processing was given. */
    virtual void onParameterUpdated (int /*index*/, float /*value*/) {}

    virtual void createPrograms() {}

    void addFloatParameter (int index, const juce::String& id, float defaultValue,
                            std::function<juce::String (float, int)> stringFromValue,
                            std::function<float (const juce::String&)> valueFromString, bool isMeta);
    void addSwitchParameter (int index, const juce::String& id);
    void addOutputParameter (OutputIndex index, const juce::String& id, juce::AudioProcessorParameter::Category);

    std::atomic<bool> ignoreProgramChange { true }, forceParameterSync { false };

    std::array<juce::String, maxParameters> outputParameterIds;
    int numOutputParameters = 0;

    std::array<std::atomic<float>*, maxParameters> parameterValues {};
    std::array<float, maxParameters> lastSent {};
    int numParameters = 0;

    int currentProgram = 0;

private:
    void addControl (int index, std::unique_ptr<juce::RangedAudioParameter>);
    int clampProgramIndex (int index) const;
    void updateDspParameters() noexcept;

    template <typename Sample>
    void compress (juce::AudioBuffer<Sample>&) noexcept;
    template <typename Sample>
    void bypass (juce::AudioBuffer<Sample>&, juce::MidiBuffer&) noexcept;

    bool hasBeenPrepared = false;
};

} // namespace QLA
