#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cstdint>

/** Makes either of two parameters follow the other, on whichever thread changes one of them. */
class ParameterLink : public juce::AudioProcessorValueTreeState::Listener
{
public:
    enum LinkMode : std::int32_t
    {
        absolute, // takes the same value
        relative, // moves by the same distance
        inverse   // moves by the same distance the other way
    };

    ParameterLink (juce::AudioProcessorValueTreeState& parameters, const juce::String& firstId,
                   const juce::String& secondId, LinkMode mode);
    ~ParameterLink() override;

    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** While this is clear the link only takes note of changes, so that setting it never causes a jump. */
    std::atomic<bool> enabled { false };

private:
    std::atomic<bool> busy { false };
    juce::AudioProcessorValueTreeState* const parameters;
    const juce::String firstId, secondId;
    std::array<std::atomic<float>, 2> lastValues {};
    const LinkMode mode;
};
