/*
 * Fills a combo box with the processor's programs and applies the one picked. A pick in the menu
 * runs that item's action, which selects the item afresh; the box then reports a change, and
 * onPresetSelected passes the row on to the processor. The look is set on the box before any item
 * is added and does the drawing throughout.
 */
#include "PresetManager.h"

#include "EmbeddedFont.h"

namespace QLA
{

namespace
{
/** JUCE's own font and arrow leave too little room for the text in so small a box. */
class CompactLook final : public juce::LookAndFeel_V4
{
public:
    CompactLook() { setColour (juce::ComboBox::textColourId, ink); }

    juce::Font getComboBoxFont (juce::ComboBox&) override { return font; }

    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override
    {
        label.setBounds (box.getLocalBounds().withTrimmedRight (arrowWidth));
        label.setBorderSize ({ 0, 6, 0, 0 });
        label.setFont (font);
    }

    void drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label) override
    {
        g.setColour (ink.withAlpha (0.7f));
        g.setFont (font);
        // Taking off the label's own border makes the hint start where the name of a chosen
        // program would.
        g.drawFittedText (box.getTextWhenNothingSelected(), label.getBorderSize().subtractedFrom (label.getBounds()),
                          juce::Justification::centredLeft, 1);
    }

    void drawComboBox (juce::Graphics& g, int, int, bool, int, int, int, int, juce::ComboBox& box) override
    {
        // Half a pixel in on each side, so that the outline, one pixel wide and centred on its
        // path, is not cut off at the edge.
        auto area = box.getLocalBounds().toFloat().reduced (0.5f);
        g.setColour (juce::Colour (0xff191c1f));
        g.fillRoundedRectangle (area, 3.0f);
        g.setColour (ink.withAlpha (0.3f));
        g.drawRoundedRectangle (area, 3.0f, 1.0f);

        // The strip is as wide as the one that positionComboBoxText keeps free of text. In a box
        // of 100 by 20 its centre is (91.5, 10), which puts the tip at (90.5, 12.5) and the
        // arrow's flat side 4.5 above it.
        const auto tip = area.removeFromRight (arrowWidth).getCentre().translated (-1.0f, 2.5f);
        juce::Path arrow;
        arrow.addTriangle (tip, tip.translated (-3.5f, -4.5f), tip.translated (3.5f, -4.5f));
        g.setColour (ink);
        g.fillPath (arrow);
    }

private:
    static constexpr int arrowWidth = 16;

    const juce::Colour ink { 0xfff4eedc }; // the ivory of the panel
    const juce::Font font { loadEmbeddedFont().withHeight (15.0f) };
};

/** A combo box reports only changes, so this makes one of a pick of the item that it already shows. */
void selectAfresh (juce::ComboBox& box, int id)
{
    // Silent, so that onChange does not run for the empty state in between.
    box.setSelectedId (0, juce::dontSendNotification);
    box.setSelectedId (id);
}
} // namespace

PresetManager::PresetManager (BaseProcessor& owner) : processor (owner), look (std::make_unique<CompactLook>())
{
    comboBox.setLookAndFeel (look.get());
    comboBox.setTextWhenNothingSelected ("No preset Selected");

    // A combo box keeps the id 0 for "nothing".
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        comboBox.addItem (processor.programs[i].name, processor.programs[i].index + 1);

    // Has to follow the loop above, because it reaches just the items that the menu holds by now.
    // The safe pointer turns null with the box, so an action that runs late does nothing.
    for (juce::PopupMenu::MenuItemIterator i (*comboBox.getRootMenu()); i.next();)
        i.getItem().action = [box = SafePointer<juce::ComboBox> (&comboBox), id = i.getItem().itemID]
        {
            if (box != nullptr)
                selectAfresh (*box, id);
        };

    comboBox.onChange = [this] { onPresetSelected(); };
    addAndMakeVisible (comboBox);
}

void PresetManager::resized()
{
    comboBox.setBounds (getLocalBounds());
}

void PresetManager::onPresetSelected()
{
    // This is the row, not the item's id, so the rows must keep the order of processor.programs.
    // With nothing selected it is -1, which applyProgram clamps to 0.
    processor.applyProgram (comboBox.getSelectedItemIndex());
}

} // namespace QLA
