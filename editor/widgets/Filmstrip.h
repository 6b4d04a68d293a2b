#pragma once

#include <juce_graphics/juce_graphics.h>

namespace QLA
{

/** An embedded picture, shared through JUCE's cache. An unknown name gives a null image. */
juce::Image loadImage (const juce::String& resourceName);

/** Stretches one frame of a picture over an area. The frames are twice the panel's size, to stay sharp at 200%. */
void drawFrame (juce::Graphics&, const juce::Image& filmstrip, int frameWidth, int frameHeight, int column, int row,
                juce::Rectangle<int> area);

} // namespace QLA
