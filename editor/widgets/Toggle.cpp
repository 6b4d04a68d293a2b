/*
 * Draws a switch from a picture whose row follows the toggle state and whose column the caller
 * picks.
 */
#include "Toggle.h"

#include "Filmstrip.h"

namespace QLA
{

Toggle::Toggle (const juce::String& resourceName, const juce::Rectangle<int>& bounds)
    : filmstrip (loadImage (resourceName)), frameWidth (filmstrip.getWidth()), frameHeight (filmstrip.getHeight() / 2)
{
    setBounds (bounds);
}

void Toggle::setColumns (int newColumns)
{
    columns = newColumns;
    // A picture 300 wide with 3 columns gives frames 100 wide. The count must not be 0.
    frameWidth = filmstrip.getWidth() / columns;
}

void Toggle::setColumn (int newColumn)
{
    if (std::exchange (column, newColumn) != newColumn)
        repaint();
}

void Toggle::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (onDoubleClick)
        onDoubleClick();

    Button::mouseDown (e);
}

void Toggle::paint (juce::Graphics& g)
{
    // Comparing the two flags swaps the rows when inverted: on is row 0 normally and row 1 when
    // inverted.
    const auto row = getToggleState() != inverted ? 0 : 1;
    drawFrame (g, filmstrip, frameWidth, frameHeight, column, row, getLocalBounds());
}

} // namespace QLA
