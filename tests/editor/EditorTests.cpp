// What the pointer cannot easily show. The rest is in tests/library.

#include "Chunks.h"
#include "Files.h"
#include "KV3FennEditor.h"
#include "Reports.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

using namespace QLA;
using juce::File;

namespace
{
// Gives each test a processor with an editor on it, and works on the settings folder in the user's
// application data. The folder is deleted at the end, so one test's choices do not reach the next.
// The processor is declared before the editor because members are destroyed in reverse order, and
// the editor refers to the processor until it is gone.
class Panel : public testing::Test
{
protected:
    Panel() { reopen(); }
    ~Panel() override { folder.deleteRecursively(); }

    // A new editor reads the settings file again, so this is how a test makes a file it has
    // written take effect.
    void reopen()
    {
        editor.reset();
        editor.emplace (processor);
    }

    static void write (const File& file, const std::string& text)
    {
        // create() also makes missing parent folders. A failed assertion leaves just this
        // function, and the calling test goes on.
        ASSERT_TRUE (file.create() && file.replaceWithData (text.data(), text.size()));
    }

    /** One line for each row of a menu, with a star on those that are ticked. */
    static juce::String describe (const juce::PopupMenu& menu)
    {
        juce::StringArray rows;

        for (juce::PopupMenu::MenuItemIterator i (menu); i.next();)
        {
            const auto& item = i.getItem();
            // A submenu is described by the same function inside its parent's brackets, and a
            // plain row shows its id there, as in "Knob Mode [Linear [1], *Circular [2]]".
            const auto detail = item.subMenu != nullptr ? describe (*item.subMenu) : juce::String (item.itemID);
            rows.add (item.isSeparator ? "-" : (item.isTicked ? "*" : "") + item.text + " [" + detail + "]");
        }

        return rows.joinIntoString (", ");
    }

    const File folder = File::getSpecialLocation (File::userApplicationDataDirectory).getChildFile ("QuillaneAudio");
    const File settingsFile = folder.getChildFile ("settings.json");

    KV3FennProcessor processor;
    std::optional<KV3FennEditor> editor;
};

using Settings = Panel;
using Files = Panel;
} // namespace

TEST_F (Panel, EachControlStandsInItsPlaceAndEditsItsParameter)
{
    // getComponentAt finds visible components only, so without this the lookups below would give
    // null.
    editor->setVisible (true);
    // The editor must refuse this size and keep its own.
    editor->setSize (300, 300);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (1000, 148));

    // Limit and Link overlap at 195. From 790 on there are only meters and the About button.
    const std::pair<int, int> hostIndexAt[] { { 10, -1 }, { 70, 1 },  { 193, 2 }, { 195, 3 },  { 279, 4 }, { 382, 5 },
                                              { 484, 6 }, { 586, 7 }, { 686, 8 }, { 790, -1 }, { 940, -1 } };

    for (const auto& [x, index] : hostIndexAt)
        EXPECT_EQ (editor->getControlParameterIndex (*editor->getComponentAt (x, 60)), index) << x;

    for (auto* knob : editor->knobs)
        EXPECT_EQ (knob->getDoubleClickReturnValue(), knob->getValue());

    processor.applyProgram (4);
    EXPECT_EQ (editor->knobs[3]->getValue(), 0.111329f);
}

TEST_F (Panel, ThePresetSelectorListsTheProgramsAndStartsWithNone)
{
    // The box is found by its place as first child. If that changes, the cast throws and the test
    // fails.
    auto& box = dynamic_cast<juce::ComboBox&> (*editor->presetManager.getChildComponent (0));
    processor.applyProgram (2);

    // Id 0 is JUCE's "nothing selected", which is why the rows start at 1. Applying a program in
    // the processor must not move the selection.
    EXPECT_EQ (box.getSelectedId(), 0);
    EXPECT_EQ (box.getTextWhenNothingSelected(), "No preset Selected");
    EXPECT_EQ (describe (*box.getRootMenu()),
               "Default [1], GainRider [2], Tighten [3], UpFront [4], Smash [5], AddPresence [6], Subtle [7]");
}

TEST_F (Panel, TheMenuTicksWhatWasChosen)
{
    // 2, 4 and 9 choose one row in each submenu. 0 is what a dismissed menu returns and 17 lies
    // past the last row, so neither may change a tick.
    for (const auto id : { 2, 4, 9, 0, 17 })
        editor->menu.handleResult (id);

    EXPECT_EQ (describe (editor->menu.build()),
               "Knob Mode [Linear [1], *Circular [2]], Knob Sensitivity [Normal [3], *Medium [4], Low [5]], "
               "GUI Size [XS (80%) [6], S (90%) [7], M (100%) [8], *L (110%) [9], XL (150%) [10], XXL (200%) [11]], -, "
               "Check for Updates... [12], Open Manual... [13], About... [14], -, "
               "Plugin/DAW Info... [15], Save Preset... [16]");
}

TEST_F (Panel, TheAboutOverlayCarriesTheVersion)
{
    editor->setVisible (true);
    editor->menu.handleResult (14);

    // The label is looked up by position, so this also shows that the overlay lies on top there
    // once it is open.
    auto* label = dynamic_cast<juce::Label*> (editor->getComponentAt (860, 15));
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getText(), "VERSION 3.0.0 BUILD 332");
    EXPECT_TRUE (editor->about.getLocalBounds().contains (label->getBounds().withTrimmedRight (10)));
}

TEST_F (Panel, TheInformationTextTellsWhatTheHostPrepared)
{
    EXPECT_TRUE (pluginInfoText (processor).endsWith ("Channel Config: 0-0\nBlocksize: 0 Samples\nSamplerate: 0 Hz"));

    // The fraction shows that the rate is cut and not rounded: 44100.9 is printed as 44100.
    processor.prepareToPlay (44100.9, 512);
    const auto text = pluginInfoText (processor);
    EXPECT_TRUE (text.matchesWildcard ("Plugin: Fennrow KV-3\nVersion: 3.0.0 BUILD 332\nFormat: Undefined\n\n"
                                       "OS: Linux (* *)\n\nHost: Unknown\n\n"
                                       "Channel Config: 2-2\nBlocksize: 512 Samples\nSamplerate: 44100 Hz",
                                       false))
        << text;
}

TEST_F (Settings, AFileGivesItsValuesAndAnythingElseTheDefaults)
{
    using Applied = std::tuple<bool, int, float>; // circular, pixels of drag, scale
    constexpr Applied defaults { false, 215, 1.0f };

    // Bad values fall back one by one, while a bad file falls back as a whole. In the third row
    // the later gui_size wins, giving 2.0, and "Circular" fails on its capital letter. Text after
    // the closing brace is ignored, but a missing brace, an outer array or 200000 open levels give
    // all defaults. The last row fills a string with closing brackets first, so brackets inside
    // strings must not be counted against the depth.
    const std::pair<std::string, Applied> files[] {
        { R"({"gui_size":"xl", "knob_sensitivity":"low", "knob_mode":"circular"})", { true, 370, 1.5f } },
        { R"({"gui_size":"xs", "knob_sensitivity":"medium", "new":[{"a":"]]]"}]} trailing)", { false, 290, 0.8f } },
        { R"({"gui_size":"s", "gui_size":"xxl", "knob_mode":"Circular"})", { false, 215, 2.0f } },
        { R"({"gui_size":9, "knob_sensitivity":" low"})", defaults },
        { R"([{"gui_size":"xl"}])", defaults },
        { R"({"gui_size":"xl")", defaults },
        { "\xff\xfe\x01", defaults },
        { R"({"gui_size":"xl", "deep":)" + repeated ("[", 200000), defaults },
        { R"({"a":")" + repeated ("]", 200000) + R"(", "deep":)" + repeated (R"({"a":)", 200000), defaults },
    };

    for (const auto& [text, expected] : files)
    {
        write (settingsFile, text);
        reopen();

        // The scale factor belongs to the whole desktop and outlives an editor, so the rows
        // expecting defaults also check that an earlier row's scale is taken back.
        for (auto* knob : editor->knobs)
            EXPECT_EQ (Applied (knob->getSliderStyle() == juce::Slider::Rotary, knob->getMouseDragSensitivity(),
                                juce::Desktop::getInstance().getGlobalScaleFactor()),
                       expected)
                << text.substr (0, 80);
    }
}

TEST_F (Settings, OnlyAChoiceWritesTheFileAndItWritesAllThreeInOrder)
{
    // A dismissed menu and a reopened editor must not even create the folder.
    editor->menu.handleResult (0);
    reopen();
    EXPECT_FALSE (folder.exists());

    // A stray file in the folder's place, and a longer file from some other version.
    for (const auto& obstacle : { folder, settingsFile })
    {
        write (obstacle, R"({"gui_size":"m", "unknown":")" + repeated ("x", 200) + R"("})");
        reopen();
        // Only the sensitivity is chosen, yet all three settings are written, and the unknown
        // entry of the old file is gone.
        editor->menu.handleResult (5);

        EXPECT_EQ (
            settingsFile.loadFileAsString(),
            "{\r\n  \"knob_mode\": \"linear\",\r\n  \"knob_sensitivity\": \"low\",\r\n  \"gui_size\": \"m\"\r\n}");
        // The lines take 3 + 26 + 30 + 19 + 1 = 79 bytes. The size is checked separately because
        // loading as text would hide a byte-order mark.
        EXPECT_EQ (settingsFile.getSize(), 79);
    }
}

TEST_F (Files, AFullDiskLeavesTheFormerFileAsItWas)
{
    editor->menu.handleResult (2);
    const auto former = settingsFile.loadFileAsString();

    rlimit original;
    getrlimit (RLIMIT_FSIZE, &original);
    // Going over the size limit raises this signal, which would end the process by default. Once
    // it is ignored, the write fails with an error instead, as on a full disk.
    std::signal (SIGXFSZ, SIG_IGN);

    // With 0 bytes the first write already fails. With 40 the new content is cut off partway,
    // since even the shortest form is longer.
    for (const rlim_t room : { 0, 40 })
    {
        // Only the soft limit is lowered; keeping the hard one allows the process to raise it
        // again.
        const rlimit tight { room, original.rlim_max };
        setrlimit (RLIMIT_FSIZE, &tight);
        editor->menu.handleResult (5);
        setrlimit (RLIMIT_FSIZE, &original);

        EXPECT_EQ (settingsFile.loadFileAsString(), former);
        // Just the settings file may remain, so a failed attempt has to remove any temporary file
        // it made.
        EXPECT_EQ (folder.getNumberOfChildFiles (File::findFiles), 1);
    }
}

TEST_F (Files, AnAddedExtensionNeverLeadsOntoAFileThatTheUserWasNotAskedAbout)
{
    write (folder.getChildFile ("Taken.h"), "precious");

    // An extension is added only to a name without one. "Taken" would become the existing
    // "Taken.h", so it gets a number, while "Taken.h" typed in full stays as chosen.
    for (const auto& [chosen, expected] : { std::pair { "Free", "Free.h" },
                                            { "Notes.txt", "Notes.txt" },
                                            { "Taken.h", "Taken.h" },
                                            { "Taken", "Taken(2).h" } })
        EXPECT_EQ (withDefaultExtension (folder.getChildFile (chosen), ".h"), folder.getChildFile (expected));
}
