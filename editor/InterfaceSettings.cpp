/*
 * Holds the tables of interface options and turns menu ids and settings text into entries of them.
 * A file's text passes a bracket check before it is parsed, and idIn() then looks up each key's
 * text in its table. Whatever is missing or unknown ends as the default.
 */
#include "InterfaceSettings.h"

#include <algorithm>

namespace QLA
{

// clang-format off
const Setting knobModeSetting { "knob_mode", "Knob Mode", linearKnobMode, {
    { linearKnobMode,   "linear",   "Linear",   0.0f },
    { circularKnobMode, "circular", "Circular", 0.0f } } };

const Setting knobSensitivitySetting { "knob_sensitivity", "Knob Sensitivity", 3, {
    { 3, "normal", "Normal", 215.0f },
    { 4, "medium", "Medium", 290.0f },
    { 5, "low",    "Low",    370.0f } } };

// Ids run on from one table to the next without gaps, because all the options share one menu and
// the id alone tells which setting was picked.
const Setting guiSizeSetting { "gui_size", "GUI Size", 8, {
    { 6,  "xs",  "XS (80%)",   0.8f },
    { 7,  "s",   "S (90%)",    0.9f },
    { 8,  "m",   "M (100%)",   1.0f },
    { 9,  "l",   "L (110%)",   1.1f },
    { 10, "xl",  "XL (150%)",  1.5f },
    { 11, "xxl", "XXL (200%)", 2.0f } } };
// clang-format on

bool Setting::offers (int id) const
{
    return id >= options.front().id && id <= options.back().id;
}

const Setting::Option& Setting::optionFor (int id) const
{
    // The id serves as an index, so each table must list consecutive ids in rising order. For the
    // GUI size, 9 gives index 3, "L", while 0 is not on offer and gives 8 - 6 = 2, "M".
    return options[(offers (id) ? id : defaultId) - options.front().id];
}

int Setting::idIn (const juce::var& file) const
{
    const auto text = file[key].toString();
    const auto match = std::find_if (options.begin(), options.end(), [&] (const Option& o) { return text == o.text; });
    return match != options.end() ? match->id : defaultId;
}

namespace
{
/** JUCE's parser recurses without a limit. This follows its idea of where strings begin and end. */
bool closesAtOrdinaryDepth (juce::String::CharPointerType text)
{
    constexpr int maxDepth = 64; // our own file is one level deep
    juce::juce_wchar quote = 0;

    for (int depth = 0; ! text.isEmpty() && depth <= maxDepth;)
    {
        const auto c = text.getAndAdvance();

        if (c == 0)
            break;

        if (quote != 0)
        {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (c == '\\' && text.getAndAdvance() == 0)
                break;

            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '{' || c == '[')
        {
            ++depth;
        }
        else if ((c == '}' || c == ']') && --depth <= 0)
        {
            // The outermost bracket has closed, and what follows it is not examined.
            return true;
        }
        else if (c == '-' && ! text.findEndOfWhitespace().isDigit())
        {
            break; // the parser would take whatever follows for a digit, even a quote
        }
    }

    return false;
}
} // namespace

juce::var parseSettings (const juce::String& text)
{
    return closesAtOrdinaryDepth (text.getCharPointer()) ? juce::JSON::parse (text) : juce::var();
}

} // namespace QLA
