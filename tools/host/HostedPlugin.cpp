/*
 * Plays the host's part for a plug-in from a shared library. Requests go to the plug-in through
 * dispatch, and its own calls come back through the static answer, which finds the object in
 * effect->user. The life of an instance runs from the entry point and effOpen, through prepare and
 * processing, to effClose, after which the library member is destroyed.
 */
#include "HostedPlugin.h"

#include <stdexcept>
#include <string_view>
#include <thread>

namespace QLA
{

HostedPlugin::HostedPlugin (const std::string& path) : library (path)
{
    if (const auto entry = reinterpret_cast<AEffect* (*) (audioMasterCallback)> (library.find ("VSTPluginMain")))
        effect = entry (answer);

    if (effect == nullptr)
        throw std::runtime_error (path + " gave no plug-in");

    // Set before effOpen, so that calls made while opening reach this object. Calls from inside
    // the entry point come too early for that and get only the fixed answers.
    effect->user = this;
    dispatch (effOpen);
}

HostedPlugin::~HostedPlugin()
{
    // The editor goes first and effClose last, since effect must not be used after it.
    closeEditor();
    dispatch (effMainsChanged, 0, 0);
    dispatch (effClose);
}

VstIntPtr HostedPlugin::answer (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* pointer,
                                float number)
{
    auto* self = effect != nullptr ? static_cast<HostedPlugin*> (effect->user) : nullptr;

    if (self != nullptr && self->onHostCall)
        self->onHostCall (opcode, index, number);

    switch (opcode)
    {
        case audioMasterVersion:
            return kVstVersion;

        case audioMasterCanDo:
            return std::string_view (static_cast<const char*> (pointer)) == "sizeWindow";

        case audioMasterSizeWindow:
            if (self == nullptr || ! self->window)
                return 0;

            // The width comes in index and the height in value.
            self->window->setSize ({ index, static_cast<int> (value) });
            return 1;

        default:
            return 0;
    }
}

VstIntPtr HostedPlugin::dispatch (int opcode, int index, VstIntPtr value, void* pointer, float number)
{
    return effect->dispatcher (effect, opcode, index, value, pointer, number);
}

std::string HostedPlugin::getText (int opcode, int index)
{
    char text[256] {};
    dispatch (opcode, index, 0, text);
    return text;
}

void HostedPlugin::prepare (double sampleRate, int blockSize, int precision)
{
    dispatch (effMainsChanged, 0, 0);
    dispatch (effSetProcessPrecision, 0, precision);
    // The rate travels as a float, so finer differences are lost.
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
}

bool HostedPlugin::setChannels (int numInputs, int numOutputs)
{
    const auto arrange = [] (int numChannels)
    {
        constexpr int types[] { kSpeakerArrEmpty, kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArr30Cine };
        return VstSpeakerArrangement { numChannels <= 3 ? types[numChannels] : kSpeakerArrUserDefined,
                                       numChannels,
                                       {} };
    };

    auto inputs = arrange (numInputs), outputs = arrange (numOutputs);
    return dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&inputs), &outputs) != 0;
}

std::array<float, 8> HostedPlugin::getControls()
{
    std::array<float, 8> values;

    // Skips the gain reduction at index 0: Power, at 1, goes to values[0] and Output, at 8, to
    // values[7].
    for (int i = powerParameter; i < numHostParameters; ++i)
        values[i - powerParameter] = getParameter (i);

    return values;
}

void HostedPlugin::setControls (const std::array<float, 8>& values)
{
    for (int i = powerParameter; i < numHostParameters; ++i)
        setParameter (i, values[i - powerParameter]);
}

std::string HostedPlugin::getChunk()
{
    char* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    // Copied by length, since the chunk may contain zero bytes and the memory belongs to the
    // plug-in.
    return { data, static_cast<std::size_t> (size) };
}

void HostedPlugin::setChunk (std::string chunk)
{
    dispatch (effSetChunk, 0, static_cast<VstIntPtr> (chunk.size()), chunk.data());
}

void HostedPlugin::openEditor()
{
    // Some hosts ask for the size first and some afterwards. Asking afterwards builds the editor only once.
    closeEditor();
    // The window has to exist before effEditOpen, which needs its handle and may ask for a new
    // size straight away.
    window.emplace (getText (effGetEffectName), Size { 100, 100 });
    dispatch (effEditOpen, 0, 0, window->getHandle());

    ERect* bounds = nullptr;

    if (dispatch (effEditGetRect, 0, 0, &bounds) == 0)
        throw std::runtime_error ("the plug-in has no editor");

    window->setSize ({ bounds->right - bounds->left, bounds->bottom - bounds->top });
}

void HostedPlugin::closeEditor()
{
    // The plug-in lets go of the window before it is destroyed. Without a window there is nothing
    // to close.
    if (window)
        dispatch (effEditClose);

    window.reset();
}

bool HostedPlugin::runEditor (std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;

    // Runs at least once, so a duration of zero still handles events and gives an open editor one
    // idle call.
    do
    {
        if (! getWindow().handleEvents())
            return false;

        dispatch (effEditIdle);
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    } while (std::chrono::steady_clock::now() < end);

    return true;
}

} // namespace QLA
