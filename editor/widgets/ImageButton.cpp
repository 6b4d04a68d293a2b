/*
 * Draws a button from the top frame of a picture, or the one below while pressed, using the frame
 * size that setImage works out.
 */
#include "ImageButton.h"

#include "Filmstrip.h"

namespace QLA
{

ImageButton::ImageButton (juce::Image initialImage, const juce::Rectangle<int>& bounds) : Button ("ImageButton")
{
    setBounds (bounds);
    setImage (std::move (initialImage), 1);
}

void ImageButton::setImage (juce::Image newImage, int newNumFrames)
{
    numFrames = newNumFrames;
    image = std::move (newImage);
    // Measured on the member, as newImage has been moved from. The frame count must not be 0.
    frameWidth = image.getWidth();
    frameHeight = image.getHeight() / numFrames;
    repaint();
}

void ImageButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    drawFrame (g, image, frameWidth, frameHeight, 0, frameForState[shouldDrawButtonAsDown ? 1 : 0], getLocalBounds());
}

} // namespace QLA
