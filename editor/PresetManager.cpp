#include "PresetManager.h"

namespace QLA
{

PresetManager::PresetManager (BaseProcessor& owner) : processor (owner)
{
    comboBox.setTextWhenNothingSelected ("No preset Selected");

    // A combo box keeps the id 0 for "nothing".
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        comboBox.addItem (processor.programs[i].name, processor.programs[i].index + 1);

    comboBox.onChange = [this] { onPresetSelected(); };
    addAndMakeVisible (comboBox);
}

void PresetManager::resized()
{
    comboBox.setBounds (getLocalBounds());
}

void PresetManager::onPresetSelected()
{
    processor.applyProgram (comboBox.getSelectedItemIndex());
}

} // namespace QLA
