#pragma once

#include "BaseProcessor.h"
#include "ParameterLink.h"

#include <memory>

namespace QLA
{

/** The product: its signal processing, parameters and programs. */
class KV3FennProcessor final : public BaseProcessor
{
    // Declared ahead of the link, which has to go first.
    std::unique_ptr<BaseDsp> ownedDsp;

public:
    KV3FennProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    // What the controls display, and what a typed text means. Any thread may call these.
    static juce::String gainStringFromValue (float value, int maximumLength);
    static juce::String ratioStringFromValue (float value, int maximumLength);
    static juce::String attackStringFromValue (float value, int maximumLength);
    static juce::String releaseStringFromValue (float value, int maximumLength);
    static juce::String outputStringFromValue (float value, int maximumLength);

    static float gainValueFromString (const juce::String& text);
    static float ratioValueFromString (const juce::String& text);
    static float attackValueFromString (const juce::String& text);
    static float releaseValueFromString (const juce::String& text);
    static float outputValueFromString (const juce::String& text);

    /** Trades Gain against Output while the editor enables it. */
    std::unique_ptr<ParameterLink> parameterLink;

private:
    void createParameters() override;
    void createPrograms() override;
};

} // namespace QLA
