#pragma once

#include "About.h"
#include "BaseProcessor.h"
#include "ImageButton.h"
#include "Knob.h"
#include "Menu.h"
#include "Meter.h"
#include "PresetManager.h"
#include "Toggle.h"
#include "TransparentButton.h"

#include <map>
#include <memory>

namespace QLA
{

/** The frame around a product's controls: the panel's picture, the bar below it, the menu and the About overlay.
    Message thread only, like everything in the editor.
*/
class BaseEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit BaseEditor (BaseProcessor&);
    ~BaseEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    int getControlParameterIndex (juce::Component&) override;

    /** These show a widget in front of the others and bind it. Controls take their parameter's id as their own. */
    void addKnob (std::unique_ptr<Knob>, ParameterIndex);
    void addButton (std::unique_ptr<Toggle>, ParameterIndex);
    void addMeter (std::unique_ptr<Meter>, MeterId);

    void onBannerClicked();
    void onSettingsButtonClicked();
    void onAboutButtonClicked();

    BaseProcessor& baseProcessor;
    static constexpr int bottomBarHeight = 29;
    Menu menu { this };
    int editorWidth = 0, editorHeight = 0;

    juce::ImageComponent background;
    ImageButton settingsButton { {}, {} };
    TransparentButton aboutButton;
    ImageButton bannerButton { {}, {} };
    PresetManager presetManager { baseProcessor };
    About about;

    // Each attachment has to go before its widget.
    juce::OwnedArray<Knob> knobs;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<Toggle> toggles;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;
    std::map<MeterId, std::unique_ptr<Meter>> meters;

private:
    void timerCallback() override;

    template <typename Widget, typename Attachment>
    void addControl (std::unique_ptr<Widget>, ParameterIndex, juce::OwnedArray<Widget>&, juce::OwnedArray<Attachment>&);

    bool hasBeenPressed = false;
};

} // namespace QLA
