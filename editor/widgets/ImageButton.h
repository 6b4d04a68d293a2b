#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace QLA
{

/** A push button drawn from a filmstrip: at rest above pressed. */
class ImageButton : public juce::Button
{
public:
    ImageButton (juce::Image image, const juce::Rectangle<int>& bounds);

    void setImage (juce::Image newImage, int newNumFrames);
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    static constexpr std::array<int, 2> frameForState { 0, 1 };

    juce::Image image;
    int numFrames = 1, frameWidth = 0, frameHeight = 0;
};

} // namespace QLA
