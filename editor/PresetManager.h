#pragma once

#include "BaseProcessor.h"

namespace QLA
{

/** The list of factory programs. It shows what the user last picked in it, and follows nothing else. */
class PresetManager : public juce::Component
{
public:
    explicit PresetManager (BaseProcessor&);

    void resized() override;

private:
    void onPresetSelected();

    BaseProcessor& processor;
    const std::unique_ptr<juce::LookAndFeel> look; // has to outlive the box
    juce::ComboBox comboBox;
};

} // namespace QLA
