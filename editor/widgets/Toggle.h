#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace QLA
{

/** A switch drawn from a picture of two rows: on above off, unless inverted. */
class Toggle : public juce::ToggleButton
{
public:
    Toggle (const juce::String& resourceName, const juce::Rectangle<int>& bounds);

    /** For a picture that holds several looks side by side. */
    void setColumns (int newColumns);
    void setColumn (int newColumn);

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool inverted = false;
    std::function<void()> onDoubleClick;

private:
    const juce::Image filmstrip;
    int frameWidth;
    const int frameHeight;
    int columns = 1, column = 0;
};

} // namespace QLA
