#include "ParameterLink.h"

ParameterLink::ParameterLink (juce::AudioProcessorValueTreeState& state, const juce::String& first,
                              const juce::String& second, LinkMode linkMode)
    : parameters (&state), firstId (first), secondId (second), mode (linkMode)
{
    parameters->addParameterListener (firstId, this);
    parameters->addParameterListener (secondId, this);

    lastValues[0] = parameters->getParameter (firstId)->getValue();
    lastValues[1] = parameters->getParameter (secondId)->getValue();
}

ParameterLink::~ParameterLink()
{
    parameters->removeParameterListener (firstId, this);
    parameters->removeParameterListener (secondId, this);
}

void ParameterLink::parameterChanged (const juce::String& parameterID, float newValue)
{
    const auto isFirst = parameterID == firstId;
    const auto value = parameters->getParameter (parameterID)->convertTo0to1 (newValue);
    const auto change = value - lastValues[isFirst ? 0 : 1].exchange (value);

    // This stops our own echo. It also keeps two threads from each waiting for the other's parameter lock.
    if (! enabled || busy.exchange (true))
        return;

    const juce::ScopeGuard release { [this] { busy = false; } };

    auto& other = *parameters->getParameter (isFirst ? secondId : firstId);
    const auto target = mode == inverse    ? other.getValue() - change
                        : mode == relative ? other.getValue() + change
                                           : value;

    // JUCE limits what it stores, but not what it tells the host.
    other.beginChangeGesture();
    other.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, target));
    other.endChangeGesture();
}
