/*
 * Connects the host to the signal processing in dsp. Each control has an index that links its
 * parameter, its raw value, the value last sent and its number in dsp. prepareToPlay has to run
 * before the first block, since it prepares dsp and stores the channel count that the block code
 * relies on. Each processed block first sends dsp the values that have changed and then runs it in
 * place on the buffer. Programs and restored state change the parameters and reach dsp by that
 * same comparison.
 */
#include "BaseProcessor.h"

#include "NanProof.h"
#include "Product.h"
#include "StateChunk.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QLA
{

namespace
{
constexpr int parameterVersionHint = 1;
constexpr float smallestStepSent = 0.0001f;

// Stands in while a host has not made up its mind: at a rate of 0 the filters' coefficients would be NaN.
constexpr double fallbackSampleRate = 44100.0;

const juce::StringArray& switchChoices()
{
    static const juce::StringArray choices { "Off", "On" };
    return choices;
}

// The ID doubles as the name. With a range of 0 to 1, the plain and the normalised value are the
// same number, so applyProgram can pass a program's values on unconverted.
std::unique_ptr<juce::RangedAudioParameter> makeFloatParameter (const juce::String& id, float defaultValue,
                                                                const juce::AudioParameterFloatAttributes& attributes)
{
    return std::make_unique<NanProof<juce::AudioParameterFloat>> (juce::ParameterID { id, parameterVersionHint }, id,
                                                                  juce::NormalisableRange<float> { 0.0f, 1.0f },
                                                                  defaultValue, attributes);
}

/** Calls run (numSamples, channels) with as many channels as were prepared.

    A host can go from stereo to mono without preparing again. A copy of the one channel then stands in for the other,
    so that the linked detectors still hear the full level.
*/
template <typename Sample, typename Run>
void withPreparedChannels (juce::AudioBuffer<Sample>& buffer, int numPrepared, Run run) noexcept
{
    if (buffer.getNumChannels() >= numPrepared)
        return run (buffer.getNumSamples(), buffer.getArrayOfWritePointers());

    if (buffer.getNumChannels() == 0)
        return;

    constexpr int sliceSize = 256;
    std::array<Sample, sliceSize> standIn;

    for (int start = 0; start < buffer.getNumSamples(); start += sliceSize)
    {
        const auto numSamples = std::min (sliceSize, buffer.getNumSamples() - start);
        const std::array channels { buffer.getWritePointer (0, start), standIn.data() };
        std::copy_n (channels[0], numSamples, channels[1]);
        run (numSamples, channels.data());
    }
}
} // namespace

BaseProcessor::BaseProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

const juce::String BaseProcessor::getName() const
{
    return Product::name;
}

juce::AudioProcessorEditor* BaseProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

// Accepts one or two channels, with the same channel set on both sides, so mono to stereo is
// refused.
bool BaseProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    return ! input.isDisabled() && input.size() <= 2 && input == layout.getMainOutputChannelSet();
}

//==============================================================================
void BaseProcessor::addFloatParameter (int index, const juce::String& id, float defaultValue,
                                       std::function<juce::String (float, int)> stringFromValue,
                                       std::function<float (const juce::String&)> valueFromString, bool isMeta)
{
    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withMeta (isMeta)
                                .withStringFromValueFunction (std::move (stringFromValue))
                                .withValueFromStringFunction (std::move (valueFromString));

    addControl (index, makeFloatParameter (id, defaultValue, attributes));
}

void BaseProcessor::addSwitchParameter (int index, const juce::String& id)
{
    constexpr int on = 1;
    addControl (index, std::make_unique<NanProof<juce::AudioParameterChoice>> (
                           juce::ParameterID { id, parameterVersionHint }, id, switchChoices(), on));
}

void BaseProcessor::addControl (int index, std::unique_ptr<juce::RangedAudioParameter> parameter)
{
    // Copied now, because the parameter is moved away on the next line.
    const auto id = parameter->paramID;
    parameters.createAndAddParameter (std::move (parameter));

    // updateDspParameters walks the indices from 0 to numParameters - 1, so each must be used once
    // and without gaps.
    parameterValues[index] = parameters.getRawParameterValue (id);
    // Starting from the default means that the first block sends just what has been changed since,
    // which relies on dsp starting from the same defaults.
    lastSent[index] = *parameterValues[index];
    parameterIds[index] = id;
    ++numParameters;
}

void BaseProcessor::addOutputParameter (OutputIndex index, const juce::String& id,
                                        juce::AudioProcessorParameter::Category category)
{
    parameters.createAndAddParameter (
        makeFloatParameter (id, 0.0f, juce::AudioParameterFloatAttributes().withCategory (category)));

    // Outputs have a numbering of their own, so they do not appear among the controls sent to dsp
    // or set by a program.
    outputParameterIds[index] = id;
    ++numOutputParameters;
}

//==============================================================================
void BaseProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const auto numInputs = getTotalNumInputChannels(), numOutputs = getTotalNumOutputChannels();

    // As long as no rate has been stored, the next setCurrentProgram is to be ignored, so that a
    // host's program change at start-up does not overwrite the parameters. The first processed
    // block lifts this.
    if (lastSampleRate == 0.0)
        ignoreProgramChange = true;

    // Any change, however small, returns the signal processing to its defaults. The first time, lastSent holds those.
    const auto changed = sampleRate != lastSampleRate || maximumExpectedSamplesPerBlock != lastBlockSize
                         || numInputs != lastNumInputs || numOutputs != lastNumOutputs;

    // The exchange stands first so that it runs even when nothing changed. It yields the old flag,
    // so the first call forces nothing, while a later change of block size from 512 to 256 makes
    // the next block send every control again.
    if (std::exchange (hasBeenPrepared, true) && changed)
        forceParameterSync = true;

    lastSampleRate = sampleRate;
    lastBlockSize = maximumExpectedSamplesPerBlock;
    lastNumInputs = numInputs;
    lastNumOutputs = numOutputs;

    // The fallback goes to dsp alone; lastSampleRate keeps what the host gave.
    dsp->prepare (sampleRate > 0.0 ? sampleRate : fallbackSampleRate, maximumExpectedSamplesPerBlock, numInputs,
                  numOutputs);
    setLatencySamples (dsp->latencySamples);
}

void BaseProcessor::updateDspParameters() noexcept
{
    // Taken and cleared in one step, so that a request made meanwhile holds for the next block.
    const auto sendAll = forceParameterSync.exchange (false);

    for (int i = 0; i < numParameters; ++i)
    {
        const auto value = parameterValues[i]->load(); // never NaN: see NanProof

        // A smaller move is held back, not lost, because lastSent stays as it was. From 0.5, a
        // step to 0.50005 waits, and a further one to 0.5002 is sent.
        if (sendAll || std::abs (lastSent[i] - value) >= smallestStepSent)
        {
            lastSent[i] = value;
            dsp->setParameter (i, value);
            onParameterUpdated (i, value);
        }
    }

    // These are the values that dsp holds from before this block, as compress calls this method
    // ahead of process.
    for (int i = 0; i < numOutputParameters; ++i)
    {
        auto& parameter = *parameters.getParameter (outputParameterIds[i]);
        parameter.beginChangeGesture();
        parameter.setValueNotifyingHost (static_cast<float> (dsp->getOutputValue (i)));
        parameter.endChangeGesture();
    }
}

template <typename Sample>
void BaseProcessor::compress (juce::AudioBuffer<Sample>& buffer) noexcept
{
    const juce::ScopedNoDenormals noDenormals;

    // Once audio is being processed, a program change from the host counts again.
    ignoreProgramChange = false;
    updateDspParameters();
    // Input and output are the same pointers, so dsp has to cope with overwriting its own input.
    withPreparedChannels (buffer, lastNumInputs,
                          [this] (int numSamples, auto channels) { dsp->process (numSamples, channels, channels); });
}

// Does not send parameters, so changes made during bypass reach dsp with the next processed block.
template <typename Sample>
void BaseProcessor::bypass (juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi) noexcept
{
    // JUCE's own bypass does not delay the audio, which fits a latency of 0 alone. With any other
    // latency, dsp takes over.
    if (getLatencySamples() == 0)
        return AudioProcessor::processBlockBypassed (buffer, midi);

    withPreparedChannels (buffer, lastNumInputs,
                          [this] (int numSamples, auto channels)
                          { dsp->processBypassed (numSamples, channels, channels); });
}

void BaseProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&) noexcept
{
    compress (buffer);
}

void BaseProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) noexcept
{
    compress (buffer);
}

void BaseProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) noexcept
{
    bypass (buffer, midi);
}

void BaseProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) noexcept
{
    bypass (buffer, midi);
}

//==============================================================================
int BaseProcessor::clampProgramIndex (int index) const
{
    // With 5 programs, 9 gives 4 and -1 gives 0. The outer max comes last so that an empty list
    // gives 0 and not -1.
    return std::max (0, std::min (index, numPrograms - 1));
}

const juce::String BaseProcessor::getProgramName (int index)
{
    return programs[clampProgramIndex (index)].name;
}

void BaseProcessor::setCurrentProgram (int index)
{
    // Reading the flag also clears it, so a single call is dropped. The editor calls applyProgram
    // directly, and a user's pick is therefore not affected.
    if (! ignoreProgramChange.exchange (false))
        applyProgram (index);
}

void BaseProcessor::applyProgram (int index)
{
    currentProgram = clampProgramIndex (index);
    const auto& program = programs[currentProgram];

    // The values must be in the order of the control indices. Controls beyond numValues keep their
    // setting.
    for (int i = 0; i < program.numValues; ++i)
        parameters.getParameter (parameterIds[i])->setValueNotifyingHost (program.values[i]);
}

//==============================================================================
void BaseProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (*parameters.copyState().createXml(), destData);
}

void BaseProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto state = readStateChunk (data, sizeInBytes);

    // The type is compared without regard to case. If either test fails, the current parameters
    // stay as they are.
    if (state.isValid() && state.getType().toString().equalsIgnoreCase (parameters.state.getType().toString()))
    {
        // Done on the loaded tree before replaceState makes it the live one.
        giveEveryParameterAValue (state, parameters);
        parameters.replaceState (state);
    }
}

} // namespace QLA
