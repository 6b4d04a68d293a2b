#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace QLA
{

/** One of the user's interface preferences, as the menu offers it and the settings file spells it. */
struct Setting
{
    struct Option
    {
        int id; // of its menu item
        const char* text;
        const char* label;
        float amount;
    };

    const char* key;
    const char* title;
    int defaultId;
    std::vector<Option> options;

    bool offers (int id) const;

    /** The default, for an id that is not on offer. */
    const Option& optionFor (int id) const;

    /** What a parsed settings file asks for, or the default. */
    int idIn (const juce::var& file) const;
};

constexpr int linearKnobMode = 1, circularKnobMode = 2;

extern const Setting knobModeSetting;
extern const Setting knobSensitivitySetting; // the amount is the drag, in pixels, that sweeps a knob
extern const Setting guiSizeSetting;         // the amount is the scale factor

/** The JSON object in a settings file, or a void value. The text may be anything at all. */
juce::var parseSettings (const juce::String& text);

} // namespace QLA
