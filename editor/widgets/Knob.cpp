/*
 * Draws a slider from a filmstrip and reports presses and releases of the right button. A flag
 * carries the press over to mouseUp, where the event may name another button.
 */
#include "Knob.h"

#include "Filmstrip.h"

namespace QLA
{

Knob::Knob (juce::String resourceName, juce::Rectangle<int> initialBounds)
    : Slider (RotaryHorizontalVerticalDrag, NoTextBox), bounds (initialBounds), filmstrip (loadImage (resourceName)),
      frameWidth (filmstrip.getWidth()), frameHeight (filmstrip.getHeight() / numFrames)
{
    setBounds (bounds);
}

void Knob::mouseDown (const juce::MouseEvent& e)
{
    pressedWithRightButton = e.mods.isRightButtonDown();

    if (pressedWithRightButton && onRightDown)
        onRightDown();

    Slider::mouseDown (e);
}

void Knob::mouseUp (const juce::MouseEvent& e)
{
    // JUCE reports only the last release. If another button outlasted the right one, the event names that one.
    if ((std::exchange (pressedWithRightButton, false) || e.mods.isRightButtonDown()) && onRightUp)
        onRightUp();

    Slider::mouseUp (e);
}

void Knob::paint (juce::Graphics& g)
{
    // Rounds down to a frame from 0 to 100: in a range of 0 to 1, a value of 0.5 gives 50. The
    // range must not be empty.
    const auto frame = static_cast<int> ((numFrames - 1) / (getMaximum() - getMinimum()) * (getValue() - getMinimum()));
    // Uses the bounds from construction, so resizing the component later does not scale the
    // picture.
    drawFrame (g, filmstrip, frameWidth, frameHeight, 0, frame, bounds.withZeroOrigin());
}

} // namespace QLA
