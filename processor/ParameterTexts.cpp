// The controls' texts. They follow the scales printed on the panel, not the circuit model.

#include "KV3FennProcessor.h"

#include <cmath>

namespace QLA
{

namespace
{
/** The display values at evenly spaced positions of a knob, joined by straight lines. */
struct BreakpointTable
{
    // One less than the number of points in use. A table with 8 segments fills 9 points, and the
    // remaining slots stay 0 and must not be read.
    int numSegments;
    // These have to rise strictly, because valueFor() searches upwards and divides by the
    // difference between neighbours.
    std::array<double, 13> points;

    // Interpolates within the segment that the knob is in. On the gain scale 0.619 is position
    // 7.428, so the result is 2 + 0.428 * (5 - 2) = 3.284.
    double displayValueAt (float value) const
    {
        // NaN fails the comparison and so counts as 0, as negative values do.
        const auto position = (value > 0.0f ? std::min (1.0, static_cast<double> (value)) : 0.0) * numSegments;
        const auto k = static_cast<int> (position);
        // At the far end k equals numSegments. Limiting the upper index makes both points the last
        // one, which gives its exact value and stays inside the array.
        const auto lower = points[k], upper = points[std::min (k, numSegments - 1) + 1];

        return (upper - lower) * (position - k) + lower;
    }

    // The inverse of displayValueAt(). On the ratio scale 4 lies between 3 and 5.5, so the result
    // is 2/8 + 1 * (1/8) / 2.5 = 0.3.
    float valueFor (double displayValue) const
    {
        if (displayValue <= points[0])
            return 0.0f;

        for (int k = 0; k < numSegments; ++k)
            if (displayValue < points[k + 1])
                return static_cast<float> (static_cast<double> (k) / numSegments
                                           + (displayValue - points[k]) * (1.0 / numSegments)
                                                 / (points[k + 1] - points[k]));

        // Numbers at or beyond the last point end here, and so does NaN, which fails every
        // comparison above.
        return 1.0f;
    }
};

/** The number with a point, even if no decimals follow it. */
juce::String numberText (double number, int decimals)
{
    // Rounding to an integer first means that -0.001 with two decimals loses its sign and gives
    // "0.00".
    const auto scaled = static_cast<int> (std::round (number * std::pow (10.0, decimals)));
    // The padding guarantees a digit ahead of the point: 0.05 becomes 5, then "005", then "0.05".
    const auto digits = juce::String (std::abs (scaled)).paddedLeft ('0', decimals + 1);

    return (scaled < 0 ? "-" : "") + digits.dropLastCharacters (decimals) + "." + digits.getLastCharacters (decimals);
}

struct Scale
{
    BreakpointTable table;
    int decimalsBelowTen, decimalsFromTen;
    int width; // the number is cut to this many characters, not rounded
    const char *prefix, *suffix;
    const char* infinityText = nullptr; // stands in for the number at one end of the scale
    float infinityValue = 0.0f;

    juce::String textFor (float value) const
    {
        // The text is returned without prefix or suffix, so it has to contain whatever it needs of
        // them, as "1:oo" does.
        if (infinityText != nullptr && juce::approximatelyEqual (value, infinityValue))
            return infinityText;

        // An attack of 0.8 gives 12.18325, then "12.18", which the width of 4 cuts to "12.1".
        // Negative numbers count as below ten.
        const auto number = table.displayValueAt (value);
        return prefix + numberText (number, number < 10.0 ? decimalsBelowTen : decimalsFromTen).substring (0, width)
               + suffix;
    }

    float valueFor (const juce::String& typed) const
    {
        const auto text = typed.trimStart();

        // This has to precede the number parsing: the "oo" left of "1:oo" would read as 0 and land
        // at the opposite end of the ratio scale.
        if (infinityText != nullptr && text.startsWith (infinityText))
            return infinityValue;

        // Without this "1:4" would be read as 1. A suffix needs no such care, since the number
        // ends where the digits do.
        const auto number = text.startsWith (prefix) ? text.substring (juce::StringRef (prefix).length()) : text;
        return table.valueFor (number.getFloatValue());
    }
};

// clang-format off
constexpr Scale gainScale {
    { 12, { -36, -30, -20, -10, -5, -2, 0, 2, 5, 10, 20, 30, 36 } },
    2, 2, 5, "", " dB" };
// With no decimals the width of 3 still leaves room for the point, so 30 displays as "1:30.".
constexpr Scale ratioScale {
    { 8, { 2, 2.5, 3, 5.5, 7, 10, 20, 30, 100 } },
    1, 0, 3, "1:", "", "1:oo", 1.0f };
constexpr Scale attackScale {
    { 10, { 0.2, 0.44905, 1.19852, 1.69953, 2.05197, 2.83863, 4.7483, 8.19895, 12.18325, 16.00199, 20 } },
    2, 2, 4, "", " mSec" };
constexpr Scale releaseScale {
    { 10, { 0.1, 0.17708, 0.20457, 0.33945, 0.63218, 1, 1.31465, 1.4794, 1.61879, 1.83506, 2 } },
    2, 2, 4, "", " Sec" };
// The knob's lowest position shows "-oo" instead of -24, and typing -24 or less leads to that same
// position.
constexpr Scale outputScale {
    { 10, { -24, -22.3, -15.3641, -11.2511, -9.3921, -7.3592, -3.601, 1.3972, 5.8795, 9.5135, 18 } },
    2, 2, 5, "", " dB", "-oo", 0.0f };
// clang-format on
} // namespace

// clang-format off
juce::String KV3FennProcessor::gainStringFromValue (float value, int)     { return gainScale.textFor (value); }
// The maximum length goes unused throughout, as each scale cuts its number to its own width.
juce::String KV3FennProcessor::ratioStringFromValue (float value, int)    { return ratioScale.textFor (value); }
juce::String KV3FennProcessor::attackStringFromValue (float value, int)   { return attackScale.textFor (value); }
juce::String KV3FennProcessor::releaseStringFromValue (float value, int)  { return releaseScale.textFor (value); }
juce::String KV3FennProcessor::outputStringFromValue (float value, int)   { return outputScale.textFor (value); }

// Text without a number reads as 0, which is the middle of the gain scale but the lowest end of
// the ratio scale.
float KV3FennProcessor::gainValueFromString (const juce::String& text)    { return gainScale.valueFor (text); }
float KV3FennProcessor::ratioValueFromString (const juce::String& text)   { return ratioScale.valueFor (text); }
float KV3FennProcessor::attackValueFromString (const juce::String& text)  { return attackScale.valueFor (text); }
float KV3FennProcessor::releaseValueFromString (const juce::String& text) { return releaseScale.valueFor (text); }
float KV3FennProcessor::outputValueFromString (const juce::String& text)  { return outputScale.valueFor (text); }
// clang-format on

} // namespace QLA
