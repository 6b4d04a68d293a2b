/*
 * Finds embedded pictures by name and draws single frames out of them, addressed by column and
 * row.
 */
#include "Filmstrip.h"

#include "Resources.h"

namespace QLA
{

juce::Image loadImage (const juce::String& resourceName)
{
    const auto resource = findResource (resourceName.toRawUTF8());
    return resource.data != nullptr ? juce::ImageCache::getFromMemory (resource.data, resource.size) : juce::Image();
}

void drawFrame (juce::Graphics& g, const juce::Image& filmstrip, int frameWidth, int frameHeight, int column, int row,
                juce::Rectangle<int> area)
{
    // With frames of 80 by 80, column 0 and row 3 read from (0, 240), scaled to fill the area.
    g.drawImage (filmstrip, area.getX(), area.getY(), area.getWidth(), area.getHeight(), column * frameWidth,
                 row * frameHeight, frameWidth, frameHeight);
}

} // namespace QLA
