/*
 * Shows a picture over the panel with the version text near its top right corner. The constructor
 * sizes the label to its text once, so resized() only has to move it, and a click anywhere on the
 * picture puts the component behind its siblings.
 */
#include "About.h"

#include "EmbeddedFont.h"
#include "Filmstrip.h"
#include "Product.h"

#include <cmath>

namespace QLA
{

About::About() : Component ("About"), versionText (juce::String ("VERSION ") + Product::versionAndBuild)
{
    setOpaque (true);

    background.setImage (loadImage ("About_png"));
    // The picture covers the component and takes its clicks, so they reach mouseUp() only through
    // this listener.
    background.addMouseListener (this, true);
    addAndMakeVisible (background);

    // Measuring in a larger size than is drawn leaves room for the label's own margins.
    constexpr float textHeight = 14.0f, measuringHeight = 16.0f;
    const auto font = loadEmbeddedFont();
    const auto width =
        juce::GlyphArrangement::getStringBounds (font.withHeight (measuringHeight), versionText).getWidth();

    versionLabel.setSize (static_cast<int> (std::ceil (width)), static_cast<int> (textHeight));
    versionLabel.setText (versionText, juce::dontSendNotification);
    versionLabel.setFont (font.withHeight (textHeight));
    addAndMakeVisible (versionLabel);
}

void About::mouseUp (const juce::MouseEvent&)
{
    toBack();
}

void About::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void About::resized()
{
    background.setBounds (getLocalBounds());
    versionLabel.setTopLeftPosition (getWidth() - versionLabel.getWidth() - 115, 115);
}

} // namespace QLA
