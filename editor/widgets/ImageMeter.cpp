/*
 * Turns the meter's value into a row of a filmstrip and draws that row over the whole component.
 */
#include "ImageMeter.h"

#include "Filmstrip.h"

namespace QLA
{

ImageMeter::ImageMeter (const juce::String& resourceName, int frameCount, const juce::Rectangle<int>& bounds)
    : Meter (bounds), filmstrip (loadImage (resourceName)), numFrames (frameCount), frameWidth (filmstrip.getWidth()),
      frameHeight (filmstrip.getHeight() / numFrames)
{
}

void ImageMeter::paint (juce::Graphics& g)
{
    const auto lastFrame = numFrames - 1;
    // Rounds down, so the last frame needs a full 1. With 101 frames, 0.999 gives 99, or row 1
    // when reversed.
    const auto frame = static_cast<int> (lastFrame * value);
    drawFrame (g, filmstrip, frameWidth, frameHeight, 0, reversed ? lastFrame - frame : frame, getLocalBounds());
}

} // namespace QLA
