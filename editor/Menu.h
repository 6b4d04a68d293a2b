#pragma once

#include "InfoBox.h"

#include <memory>

namespace QLA
{

class BaseEditor;

/** The settings menu, and the interface preferences that it keeps in the settings file. Nothing here reports a failure.
 */
class Menu
{
public:
    explicit Menu (BaseEditor* owner);
    virtual ~Menu() = default;

    /** Applies what the file holds, or the defaults. It never writes. */
    void loadSettings();
    void saveSettings();

    /** These take the id of a menu item, and do not save. */
    void setKnobMode (int id);
    void setKnobSensitivity (int id);
    void setGuiSize (int id);

    juce::PopupMenu build() const;

    /** Opens the menu at the pointer, and returns at once. */
    void show();
    void handleResult (int itemId);

    /** Ends the information box and the save dialog, with no result. */
    void closeDialogs();

protected:
    void openUpdatePage();
    void openManual();
    void showPluginInfo();
    void savePreset();

private:
    void onPresetFileChosen (const juce::FileChooser&);

    BaseEditor* const editor;
    int knobMode = 0, knobSensitivity = 0, guiSize = 0;
    const std::unique_ptr<juce::DynamicObject> settings = std::make_unique<juce::DynamicObject>();
    const juce::String settingsPath;

    // On Windows these run on threads of their own, which must not outlive the editor: the host may unload us next.
    std::unique_ptr<InfoBox> infoBox;
    std::unique_ptr<juce::FileChooser> chooser;
};

} // namespace QLA
