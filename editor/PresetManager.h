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
    juce::ComboBox comboBox;
};

} // namespace QLA
