/*
 * Runs the settings menu and carries out what is picked from it. A choice comes back to
 * handleResult() as an item id: commands act at once, while a setting goes through its setter and
 * is then saved. Each setter changes the live interface and records the option's text in one JSON
 * object, which saveSettings() writes out whole. The editor has to call loadSettings() once its
 * knobs exist, since the setters reach only the knobs present at that moment.
 */
#include "Menu.h"

#include "BaseEditor.h"
#include "Files.h"
#include "InterfaceSettings.h"
#include "Product.h"
#include "Reports.h"

namespace QLA
{

namespace
{
// The ids below these belong to the settings.
enum Command
{
    // This follows 11, the last GUI size. An option added to a setting must not reach these ids,
    // because handleResult() tries the commands first.
    updatesCommand = 12,
    manualCommand,
    aboutCommand,
    infoCommand,
    savePresetCommand
};

constexpr auto savePresetTitle = "Save Preset...";

void addSubMenu (juce::PopupMenu& menu, const Setting& setting, int tickedId)
{
    juce::PopupMenu options;

    for (const auto& option : setting.options)
        options.addItem (option.id, option.label, true, option.id == tickedId);

    menu.addSubMenu (setting.title, options);
}

void openWebPage (const juce::String& path)
{
    juce::URL (Product::webSite + path).launchInDefaultBrowser();
}
} // namespace

// The editor constructs its menu before its knobs, so the pointer can only be stored here, not
// used.
Menu::Menu (BaseEditor* owner)
    : editor (owner),
      settingsPath (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getFullPathName()
                    + "/QuillaneAudio/settings.json")
{
}

//==============================================================================
void Menu::loadSettings()
{
    // A file that cannot be read gives empty text, which parses to a void value, and each setting
    // below then takes its default.
    const auto file = parseSettings (juce::File (settingsPath).loadFileAsString());

    // This is also the order of the keys in every file written later.
    setKnobMode (knobModeSetting.idIn (file));
    setKnobSensitivity (knobSensitivitySetting.idIn (file));
    setGuiSize (guiSizeSetting.idIn (file));
}

void Menu::saveSettings()
{
    const juce::File file (settingsPath);

    if (const auto folder = file.getParentDirectory(); ! folder.isDirectory())
    {
        // A plain file in the folder's place would make createDirectory() fail. If nothing is
        // there, this call does nothing.
        folder.deleteFile();
        folder.createDirectory();
    }

    if (file.isDirectory())
        file.deleteFile(); // only an empty folder gives way

    juce::MemoryOutputStream json;
    // The object holds only what the setters have recorded, so a save before loadSettings() would
    // write a file without those keys.
    settings->writeAsJSON (json, juce::JSON::FormatOptions().withSpacing (juce::JSON::Spacing::multiLine));
    replaceWhole (file, json.toString());
}

void Menu::setKnobMode (int id)
{
    knobMode = id;

    // A knob styled as a vertical slider keeps that style in both modes.
    for (auto* knob : editor->knobs)
        if (knobModeSetting.offers (id) && knob->getSliderStyle() != juce::Slider::LinearVertical)
            knob->setSliderStyle (id == circularKnobMode ? juce::Slider::Rotary
                                                         : juce::Slider::RotaryHorizontalVerticalDrag);

    settings->setProperty (knobModeSetting.key, knobModeSetting.optionFor (id).text);
}

void Menu::setKnobSensitivity (int id)
{
    knobSensitivity = id;
    const auto& option = knobSensitivitySetting.optionFor (id);

    for (auto* knob : editor->knobs)
        knob->setMouseDragSensitivity (static_cast<int> (option.amount));

    settings->setProperty (knobSensitivitySetting.key, option.text);
}

void Menu::setGuiSize (int id)
{
    guiSize = id;
    const auto& option = guiSizeSetting.optionFor (id);

    // The scale belongs to the Desktop object and not to this editor, so every JUCE window that
    // shares that object changes size with it.
    juce::Desktop::getInstance().setGlobalScaleFactor (option.amount);
    settings->setProperty (guiSizeSetting.key, option.text);
}

//==============================================================================
juce::PopupMenu Menu::build() const
{
    // The menu is built anew each time it is shown, so the ticks follow the current ids.
    juce::PopupMenu menu;

    addSubMenu (menu, knobModeSetting, knobMode);
    addSubMenu (menu, knobSensitivitySetting, knobSensitivity);
    addSubMenu (menu, guiSizeSetting, guiSize);
    menu.addSeparator();
    menu.addItem (updatesCommand, "Check for Updates...");
    menu.addItem (manualCommand, "Open Manual...");
    menu.addItem (aboutCommand, "About...");
    menu.addSeparator();
    menu.addItem (infoCommand, "Plugin/DAW Info...");
    menu.addItem (savePresetCommand, savePresetTitle);

    return menu;
}

void Menu::show()
{
    // The result arrives as a message, and the host may close the editor before it does.
    const auto onMenuItemChosen = [this, owner = juce::Component::SafePointer<BaseEditor> (editor)] (int itemId)
    {
        // The menu is a member of the editor, so this test also tells whether the captured this
        // still exists. It has to come before any use of a member.
        if (owner != nullptr)
            handleResult (itemId);
    };

    build().showMenuAsync (juce::PopupMenu::Options(), onMenuItemChosen);
}

void Menu::handleResult (int itemId)
{
    switch (itemId)
    {
        case updatesCommand:
            return openUpdatePage();
        case manualCommand:
            return openManual();
        case aboutCommand:
            return editor->onAboutButtonClicked();
        case infoCommand:
            return showPluginInfo();
        case savePresetCommand:
            return savePreset();
        default:
            break;
    }

    // The ranges do not overlap: 1 to 2, 3 to 5 and 6 to 11. An id of 10 fails the first two tests
    // and sets the size to 150%. A menu dismissed without a choice gives 0, which fits none of
    // them, so the file is not rewritten.
    if (knobModeSetting.offers (itemId))
        setKnobMode (itemId);
    else if (knobSensitivitySetting.offers (itemId))
        setKnobSensitivity (itemId);
    else if (guiSizeSetting.offers (itemId))
        setGuiSize (itemId);
    else
        return;

    saveSettings();
}

void Menu::closeDialogs()
{
    // On Windows this can wait for the box's thread to end, and messages sent to the host's
    // windows are answered meanwhile.
    infoBox.reset();
    chooser.reset();
}

//==============================================================================
void Menu::openUpdatePage()
{
    openWebPage ("/account");
}

void Menu::openManual()
{
    const juce::String name (Product::name);
    const auto manual = juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory)
                            .getChildFile (Product::vendor)
                            .getChildFile ("Manuals")
                            .getChildFile (name + ".pdf");

    // The web copy is opened only when no manual is installed.
    if (manual.exists())
        manual.startAsProcess();
    else
        openWebPage ("/files/content/products/fennrow-kv-3/QuillaneAudio_" + name + "_Manual.pdf");
}

void Menu::showPluginInfo()
{
    const auto options = juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::NoIcon, Product::name,
                                                                 pluginInfoText (editor->baseProcessor), {}, editor);
    // Assignment alone would create the new box while the old one was still open. Emptying the
    // pointer first closes the old one before the next appears.
    infoBox.reset();
    infoBox = std::make_unique<InfoBox> (options);
}

void Menu::savePreset()
{
    using Browser = juce::FileBrowserComponent;

    chooser.reset();
    chooser = std::make_unique<juce::FileChooser> (
        savePresetTitle, juce::File::getSpecialLocation (juce::File::userDocumentsDirectory), "*.h");
    // Unlike show(), this needs no SafePointer: the menu owns the chooser, and a chooser that is
    // destroyed drops its callback.
    chooser->launchAsync (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                          [this] (const juce::FileChooser& finished) { onPresetFileChosen (finished); });
}

void Menu::onPresetFileChosen (const juce::FileChooser& finished)
{
    // A cancelled dialog returns an empty File, and nothing is written. The preset text is
    // requested only now, after the dialog has finished, not when it was opened.
    if (const auto file = finished.getResult(); file != juce::File())
        replaceWhole (withDefaultExtension (file, ".h"), presetText (*editor));

    // Calling us is the last thing that the chooser does.
    chooser.reset();
}

} // namespace QLA
