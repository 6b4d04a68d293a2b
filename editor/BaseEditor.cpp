#include "BaseEditor.h"

#include "Filmstrip.h"
#include "Product.h"

namespace QLA
{

namespace
{
constexpr int meterPeriodMs = 41; // about 24 times a second
} // namespace

BaseEditor::BaseEditor (BaseProcessor& owner) : AudioProcessorEditor (owner), baseProcessor (owner)
{
    setOpaque (true);

    const auto panel = loadImage ("Background_png");
    editorWidth = panel.getWidth() / 2;
    editorHeight = panel.getHeight() / 2 + bottomBarHeight;
    setBounds (0, 0, editorWidth, editorHeight);

    addAndMakeVisible (background);
    background.addMouseListener (this, true);
    background.setImage (panel);

    addAndMakeVisible (bannerButton);
    bannerButton.setImage (loadImage ("banner_png"), 2);
    bannerButton.onClick = [this] { onBannerClicked(); };

    addAndMakeVisible (settingsButton);
    settingsButton.setImage (loadImage ("settings_png"), 2);
    settingsButton.onClick = [this] { onSettingsButtonClicked(); };

    aboutButton.setBounds (115, 105, 75, 75);
    addAndMakeVisible (aboutButton);
    aboutButton.onClick = [this] { onAboutButtonClicked(); };

    addAndMakeVisible (about);
    about.toBack();

    addAndMakeVisible (presetManager);

    // On Linux, JUCE believes that a button held while the last editor closed is still down, until it looks again.
    juce::ModifierKeys::getCurrentModifiersRealtime();
}

BaseEditor::~BaseEditor()
{
    // On Windows, ending a dialog runs the message loop. That has to happen while the editor is still whole.
    stopTimer();
    menu.closeDialogs();

    // A knob that goes in mid-drag never sees the release, and the host would count it as touched for good.
    for (auto* knob : knobs)
        if (auto* parameter = baseProcessor.parameters.getParameter (knob->getComponentID()))
            if (knob->getThumbBeingDragged() >= 0)
                parameter->endChangeGesture();
}

void BaseEditor::mouseDown (const juce::MouseEvent&)
{
    hasBeenPressed = true;
}

void BaseEditor::mouseUp (const juce::MouseEvent& e)
{
    // If the last editor was closed with a button held, JUCE hands the release to this one.
    if (hasBeenPressed && e.mods.isRightButtonDown())
        menu.show();
}

void BaseEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void BaseEditor::resized()
{
    // Undoes any size that a host imposes. The interface size works through the global scale factor instead.
    setBounds (0, 0, editorWidth, editorHeight);

    const auto panelHeight = editorHeight - bottomBarHeight;
    background.setBounds (0, 0, editorWidth, panelHeight);
    bannerButton.setBounds (2, panelHeight + 2, 171, 27);
    presetManager.setBounds (editorWidth - 500, editorHeight - 28, 120, 20);
    settingsButton.setBounds (editorWidth - 46, editorHeight - 28, 23, 27);
    about.setBounds (0, 0, editorWidth, panelHeight);
}

int BaseEditor::getControlParameterIndex (juce::Component& control)
{
    const auto* parameter = baseProcessor.parameters.getParameter (control.getComponentID());
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

template <typename Widget, typename Attachment>
void BaseEditor::addControl (std::unique_ptr<Widget> control, ParameterIndex index, juce::OwnedArray<Widget>& widgets,
                             juce::OwnedArray<Attachment>& attachments)
{
    const auto& id = baseProcessor.parameterIds[index];
    auto& widget = *widgets.add (std::move (control));

    addAndMakeVisible (widget);
    widget.setComponentID (id);
    attachments.add (std::make_unique<Attachment> (baseProcessor.parameters, id, widget));
}

void BaseEditor::addKnob (std::unique_ptr<Knob> knob, ParameterIndex index)
{
    addControl (std::move (knob), index, knobs, sliderAttachments);
}

void BaseEditor::addButton (std::unique_ptr<Toggle> toggle, ParameterIndex index)
{
    addControl (std::move (toggle), index, toggles, buttonAttachments);
}

void BaseEditor::addMeter (std::unique_ptr<Meter> meter, MeterId id)
{
    addAndMakeVisible (*meter);
    meters[id] = std::move (meter);

    if (! isTimerRunning())
        startTimer (meterPeriodMs);
}

void BaseEditor::timerCallback()
{
    for (const auto& [id, meter] : meters)
        meter->setValue (baseProcessor.dsp->getMeterValue (id));
}

void BaseEditor::onBannerClicked()
{
    juce::URL (Product::webSite).launchInDefaultBrowser();
}

void BaseEditor::onSettingsButtonClicked()
{
    menu.show();
}

void BaseEditor::onAboutButtonClicked()
{
    about.toFront (true);
}

} // namespace QLA
