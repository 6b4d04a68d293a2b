#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

namespace QLA
{

/** A JUCE parameter that keeps its value when a host sends NaN.

    JUCE would store the NaN, or turn a switch off, and its setValue() is private. But the stored value, the raw value
    for the audio thread and the widgets' values all pass through the range, so that is where NaN is stopped.
*/
template <typename Parameter>
class NanProof final : public Parameter
{
public:
    using Parameter::Parameter;

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return guardedRange; }

private:
    juce::NormalisableRange<float> makeGuardedRange() const
    {
        const auto& plain = Parameter::getNormalisableRange();
        const juce::AudioProcessorParameter& self = *this;

        juce::NormalisableRange<float> guarded {
            plain.start, plain.end,
            [&plain, &self] (float, float, float v)
            { return plain.convertFrom0to1 (std::isnan (v) ? self.getValue() : v); },
            [&plain] (float, float, float v) { return plain.convertTo0to1 (v); },
            [&plain] (float, float, float v) { return plain.snapToLegalValue (v); }
        };

        guarded.interval = plain.interval;
        return guarded;
    }

    const juce::NormalisableRange<float> guardedRange = makeGuardedRange();
};

} // namespace QLA
