#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace QLA
{

/** A rotary slider drawn from a filmstrip, with its lowest position at the top. */
class Knob : public juce::Slider
{
public:
    Knob (juce::String resourceName, juce::Rectangle<int> bounds);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    /** Called before the slider sees a press or a release of the right button. */
    std::function<void()> onRightDown, onRightUp;

private:
    static constexpr int numFrames = 101;

    const juce::Rectangle<int> bounds;
    const juce::Image filmstrip;
    const int frameWidth, frameHeight;
    bool pressedWithRightButton = false;
};

} // namespace QLA
