#include "Filmstrip.h"
#include "ImageButton.h"
#include "ImageMeter.h"
#include "Knob.h"
#include "Toggle.h"

#include <gtest/gtest.h>

using namespace QLA;

namespace
{
bool haveSamePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** Which frame of a picture's first column a widget shows at 200%, where it is drawn pixel for pixel; or -1. */
int frameShownBy (juce::Component& widget, const char* picture)
{
    const auto shown = widget.createComponentSnapshot (widget.getLocalBounds(), true, 2.0f);
    const auto filmstrip = loadImage (picture);

    // Frames are as high as the snapshot, so its height is the step. If two frames were alike, the
    // upper one would be reported.
    for (int y = 0; y < filmstrip.getHeight(); y += shown.getHeight())
        if (haveSamePixels (shown, filmstrip.getClippedImage (shown.getBounds().withY (y))))
            return y / shown.getHeight();

    return -1;
}
} // namespace

TEST (Pictures, HaveTheSizesThatTheLayoutCountsOn)
{
    // The heights are whole numbers of frames: 14948 is 101 knob frames of 148, and 522 is 9 meter
    // frames of 58. An unknown name has to give an empty image.
    const std::tuple<const char*, int, int> pictures[] {
        { "Background_png", 2000, 238 },   { "About_png", 2000, 236 },       { "banner_png", 342, 108 },
        { "settings_png", 46, 108 },       { "PowerSwitch_png", 176, 204 },  { "ButtonLimit_png", 80, 162 },
        { "ButtonLink_png", 160, 162 },    { "GRMeter_png", 220, 522 },      { "ThreshMeter_png", 54, 660 },
        { "KnobGain_png", 148, 14948 },    { "KnobRatio_png", 148, 14948 },  { "KnobAttack_png", 148, 14948 },
        { "KnobRelease_png", 148, 14948 }, { "KnobOutput_png", 148, 14948 }, { "NoSuchPicture_png", 0, 0 },
    };

    for (const auto& [name, width, height] : pictures)
        EXPECT_EQ (loadImage (name).getBounds(), juce::Rectangle (width, height)) << name;
}

TEST (Knob, ShowsTheFrameBelowItsValue)
{
    Knob knob ("KnobGain_png", { 10, 20, 74, 74 });
    knob.setRange (0.0, 1.0);

    // The 101 frames cover 0 to 100, and positions are rounded down: 0.995 means 99.5 and shows
    // frame 99, so frame 100 is kept for the full value.
    for (const auto& [value, frame] : { std::pair { 0.0, 0 }, { 0.5, 50 }, { 0.995, 99 }, { 1.0, 100 } })
    {
        knob.setValue (value, juce::dontSendNotification);
        EXPECT_EQ (frameShownBy (knob, "KnobGain_png"), frame) << value;
    }
}

TEST (Toggle, ShowsTheTopRowWhenOnUnlessInverted)
{
    Toggle toggle ("PowerSwitch_png", { 88, 51 });

    for (const auto& [inverted, on, row] :
         { std::tuple { false, true, 0 }, { false, false, 1 }, { true, true, 1 }, { true, false, 0 } })
    {
        toggle.inverted = inverted;
        toggle.setToggleState (on, juce::dontSendNotification);
        EXPECT_EQ (frameShownBy (toggle, "PowerSwitch_png"), row) << inverted << on;
    }
}

TEST (ImageButton, ShowsItsSecondFrameOnlyWhilePressed)
{
    QLA::ImageButton button ({}, { 23, 27 });
    button.setImage (loadImage ("settings_png"), 2);

    for (const auto& [state, frame] : { std::pair { juce::Button::buttonOver, 0 }, { juce::Button::buttonDown, 1 } })
    {
        button.setState (state);
        EXPECT_EQ (frameShownBy (button, "settings_png"), frame);
    }
}

TEST (ImageMeter, ShowsTheFrameForItsValue)
{
    ImageMeter meter ("GRMeter_png", 9, { 110, 29 });

    // With nine frames, 0.5 * 8 gives step 4, and fractions are cut: 0.999 * 8 gives 7. Reversed,
    // the step is taken from 8, so 0.99 shows 8 - 7 = 1. Values outside 0 to 1 stop at the ends,
    // and NAN must not move the meter from the frame of the row before.
    const std::tuple<bool, double, int> cases[] {
        { true, 1.0, 0 },  { true, 0.99, 1 }, { true, 0.5, 4 },  { true, NAN, 4 },    { true, 0.124, 8 },
        { true, -1.0, 8 }, { true, 2.0, 0 },  { false, 1.0, 8 }, { false, 0.999, 7 },
    };

    for (const auto& [reversed, value, frame] : cases)
    {
        meter.reversed = reversed;
        meter.setValue (value);
        EXPECT_EQ (frameShownBy (meter, "GRMeter_png"), frame) << value;
    }
}

TEST (ImageMeter, RepaintsAndRelabelsOnlyWhenItsValueChanges)
{
    // JUCE tells a component's cached image about every repaint, so this one counts them.
    // Returning true lets the repaint carry on as usual.
    struct RepaintCounter final : juce::CachedComponentImage
    {
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { return ++count; }
        bool invalidate (const juce::Rectangle<int>&) override { return ++count; }
        void releaseResources() override {}

        int count = 0;
    };

    juce::Label label;
    ImageMeter meter ("ThreshMeter_png", 11, { 27, 30 });
    meter.label = &label;
    // An invisible component ignores repaint requests, and the count would stay at 0.
    meter.setVisible (true);
    // The component takes ownership of the counter, so it is not deleted here.
    meter.setCachedComponentImage (new RepaintCounter());

    auto& count = static_cast<RepaintCounter*> (meter.getCachedComponentImage())->count;
    // Setting up may already have caused repaints, so the count starts here. Of the five values
    // below, the first 0.5 and the first 0.25 are changes, which makes 2.
    count = 0;

    for (const auto value : { 0.5, 0.5, 0.5, 0.25, 0.25 })
        meter.setValue (value);

    EXPECT_EQ (count, 2);
    EXPECT_EQ (label.getText(), "0.25");
}
