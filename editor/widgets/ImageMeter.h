#pragma once

#include "Meter.h"

namespace QLA
{

/** A meter drawn from a filmstrip, with the frame for 0 at the top unless reversed. */
class ImageMeter : public Meter
{
public:
    ImageMeter (const juce::String& resourceName, int numFrames, const juce::Rectangle<int>& bounds);

    void paint (juce::Graphics&) override;

    bool reversed = false;

private:
    const juce::Image filmstrip;
    const int numFrames, frameWidth, frameHeight;
};

} // namespace QLA
