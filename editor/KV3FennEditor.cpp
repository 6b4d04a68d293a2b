#include "KV3FennEditor.h"

#include "ImageMeter.h"

namespace QLA
{

// The lettering around the widgets is part of the picture: what moves here must move in resources/draw_artwork.py.
using Bounds = juce::Rectangle<int>;

KV3FennEditor::KV3FennEditor (KV3FennProcessor& owner) : BaseEditor (owner)
{
    addSwitches();
    addKnobs();
    addMeters();

    aboutButton.setBounds (890, 10, 100, 100);
    about.versionLabel.setTopLeftPosition (editorWidth - 140, 15);

    // Last, because the settings apply to the knobs.
    menu.loadSettings();
}

KV3FennEditor::~KV3FennEditor()
{
    // The right button may still be held, and its release will never arrive.
    getLink().enabled = false;
}

void KV3FennEditor::addSwitches()
{
    addButton (std::make_unique<Toggle> ("PowerSwitch_png", Bounds (30, 33, 88, 51)), Parameters::power);

    auto limit = std::make_unique<Toggle> ("ButtonLimit_png", Bounds (157, 30, 40, 40));
    limit->inverted = true;
    addButton (std::move (limit), Parameters::limit);

    auto link = std::make_unique<Toggle> ("ButtonLink_png", Bounds (194, 30, 40, 40));
    link->inverted = true;
    link->setColumns (2);
    link->setColumn (0);
    addButton (std::move (link), Parameters::link);
}

void KV3FennEditor::addKnobs()
{
    constexpr struct
    {
        const char* picture;
        int x;
        ParameterIndex index;
    } layout[] {
        { "KnobGain_png", 242, Parameters::gain },     { "KnobRatio_png", 345, Parameters::ratio },
        { "KnobAttack_png", 447, Parameters::attack }, { "KnobRelease_png", 549, Parameters::release },
        { "KnobOutput_png", 649, Parameters::output },
    };

    for (const auto& [picture, x, index] : layout)
    {
        auto knob = std::make_unique<Knob> (picture, Bounds (x, 33, 74, 74));

        if (index == Parameters::gain || index == Parameters::output)
        {
            knob->onRightDown = [this] { onLinkedKnobRightDown(); };
            knob->onRightUp = [this] { onLinkedKnobRightUp(); };
        }

        addKnob (std::move (knob), index);
    }
}

void KV3FennEditor::addMeters()
{
    // Both readings fall as the compressor works harder, so the lamps run backwards.
    const auto addReversed = [this] (const char* picture, int numFrames, Bounds bounds, MeterId id)
    {
        auto meter = std::make_unique<ImageMeter> (picture, numFrames, bounds);
        meter->reversed = true;
        addMeter (std::move (meter), id);
    };

    addReversed ("GRMeter_png", 9, { 735, 52, 110, 29 }, Meters::gainReduction);
    addReversed ("ThreshMeter_png", 11, { 845, 52, 27, 30 }, Meters::detectorGain);
}

void KV3FennEditor::onLinkedKnobRightDown()
{
    getLink().enabled = true;
}

void KV3FennEditor::onLinkedKnobRightUp()
{
    getLink().enabled = false;
}

ParameterLink& KV3FennEditor::getLink() const
{
    return *static_cast<KV3FennProcessor&> (baseProcessor).parameterLink;
}

} // namespace QLA
