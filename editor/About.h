#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QLA
{

/** The overlay with the version. It waits behind the panel's picture: toFront() shows it, and a click sends it back. */
class About : public juce::Component
{
public:
    About();

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Label versionLabel;

private:
    juce::ImageComponent background { "AboutBackground" };
    const juce::String versionText;
};

} // namespace QLA
