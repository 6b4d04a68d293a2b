#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace QLA
{

/** A display of a value from 0 to 1 that repaints only when the value changes. */
class Meter : public juce::Component
{
public:
    explicit Meter (const juce::Rectangle<int>& bounds);

    void paint (juce::Graphics&) override = 0;

    /** NaN leaves the display as it is. */
    virtual void setValue (double newValue);

    /** An optional readout, owned elsewhere, and how to word it. */
    std::function<juce::String (double)> formatter;
    juce::Label* label = nullptr;

protected:
    double value = 0.0;
};

} // namespace QLA
