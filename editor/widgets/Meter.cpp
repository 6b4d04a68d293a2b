/*
 * Keeps a value between 0 and 1 and passes a new one on to the optional label and the next
 * repaint.
 */
#include "Meter.h"

#include <cmath>

namespace QLA
{

Meter::Meter (const juce::Rectangle<int>& bounds)
{
    setBounds (bounds);
}

void Meter::setValue (double newValue)
{
    // NaN has to stop here, because jlimit would let it through.
    if (std::isnan (newValue) || juce::approximatelyEqual (value, newValue))
        return;

    value = juce::jlimit (0.0, 1.0, newValue);

    if (label != nullptr)
        label->setText (formatter ? formatter (value) : juce::String (value), juce::dontSendNotification);

    repaint();
}

} // namespace QLA
