// The editor in the host's window, worked with the pointer.

#include "Desktop.h"
#include "LibraryTest.h"

#include <fstream>
#include <sstream>
#include <thread>

using namespace QLA;
using namespace std::chrono_literals;
using Desktop::Button;
namespace fs = std::filesystem;

namespace
{
// Points count from the window's own corner, at its standard size of 1000 by 148; moveTo adds the
// window's place on the screen.
constexpr Point gainKnob { 279, 70 }, ratioKnob { 382, 70 }, outputKnob { 686, 70 }, limitSwitch { 175, 50 };
constexpr Point banner { 60, 135 }, presetBox { 560, 130 }, bareFaceplate { 130, 100 }, productName { 940, 60 };
// Smash is the fifth preset, so four rows of 20 pixels and half a row lie above its middle. That
// makes y 232, beyond the window's height of 148: the pixel there belongs to whatever lies below
// the window until the list covers it.
constexpr Point firstReductionLamp { 745, 66 }, smashInList { presetBox.x, 142 + 4 * 20 + 10 };

// How far down the settings menu each row's middle lies.
constexpr int guiSizeRow = 57, updatesRow = 89, manualRow = 111, infoRow = 165, savePresetRow = 187;
constexpr int rowHeight = 22;

// A file that is missing gives an empty string, which hasOpened relies on while it waits. Binary
// mode keeps the carriage returns that the tests compare.
std::string contentOf (const fs::path& file)
{
    std::ostringstream content;
    content << std::ifstream (file, std::ios::binary).rdbuf();
    return content.str();
}

// Starts each test without settings or a log of opened links, with audio prepared and the editor
// painted. The pointer helpers build on each other: click and turnUp go through moveTo and
// setButton, which run the editor after each event so that it can respond before the next.
class Editor : public LibraryTest
{
protected:
    Editor()
    {
        fs::remove_all (Desktop::settingsFile().parent_path());
        fs::remove (Desktop::openedLog());
        plugin.prepare (48000.0, 512);
        open();
    }

    ~Editor() override { fs::remove_all (Desktop::settingsFile().parent_path()); }

    void open()
    {
        plugin.openEditor();
        // Painted means that a point on the faceplate is no longer zero while one near the lower
        // edge is zero. Asking for both keeps an empty window, or one filled with a single colour,
        // from passing.
        EXPECT_TRUE (eventually ([this] { return pixelAt (bareFaceplate) != 0 && pixelAt ({ 300, 145 }) == 0; }));
    }

    // Checks first, so a condition that already holds costs no time, and gives up after 1000 runs
    // of 20 ms, about 20 seconds. The condition is called again at the end, so it must bear being
    // repeated.
    template <typename Condition>
    bool eventually (Condition isMet)
    {
        for (int tries = 0; tries < 1000 && ! isMet(); ++tries)
            plugin.runEditor (20ms);

        return isMet();
    }

    std::uint32_t pixelAt (Point point) { return plugin.getWindow().getPixel (point); }

    void moveTo (Point point)
    {
        const auto origin = plugin.getWindow().getPositionOnScreen();
        Desktop::movePointer ({ origin.x + point.x, origin.y + point.y });
        plugin.runEditor (40ms);
    }

    void setButton (Button button, bool isDown)
    {
        Desktop::setButton (button, isDown);
        plugin.runEditor (40ms);
    }

    void click (Point point, Button button = Button::left)
    {
        moveTo (point);
        setButton (button, true);
        setButton (button, false);
    }

    /** 43 pixels, a fifth of a knob's range at the normal sensitivity. The button stays down. */
    void turnUp (Point knob, Button button)
    {
        // The whole range would be 215 pixels, so a knob at 0.5 ends at 0.7. The way is split in
        // two, which gives the editor a position in between to handle. The caller has to release
        // the button.
        moveTo (knob);
        setButton (button, true);
        moveTo ({ knob.x, knob.y - 20 });
        moveTo ({ knob.x, knob.y - 43 });
    }

    /** Waits for a menu to cover a point, and moves there. Like a hand, it is not quicker than a menu will accept. */
    template <typename Action>
    void enterMenu (Point point, Action openMenu)
    {
        const auto before = pixelAt (point);
        openMenu();
        EXPECT_TRUE (eventually ([&] { return pixelAt (point) != before; }));
        plugin.runEditor (300ms);
        moveTo ({ point.x - 5, point.y });
        moveTo (point);
    }

    /** Opens the settings menu by a right click, and returns where the pointer then rests on the row. */
    Point pointAtRow (int row)
    {
        // The menu opens at the clicked point, so a row's offset adds to it: infoRow lies at {
        // 250, 265 }.
        const Point point { bareFaceplate.x + 120, bareFaceplate.y + row };
        enterMenu (point, [this] { click (bareFaceplate, Button::right); });
        return point;
    }

    void choose (int row) { click (pointAtRow (row)); }

    void openPresetList()
    {
        enterMenu (smashInList, [this] { click (presetBox); });
    }

    void openInfoBox()
    {
        choose (infoRow);
        plugin.runEditor (500ms);
    }

    /** Closes the editor, and waits for longer than JUCE would put off deleting it. */
    void closeAndWait (bool sendsIdleCalls)
    {
        // From here runEditor is not called for at least 400 ms. The idle call is all that this
        // thread still sends, so the tests cover both a host that goes on sending it and one that
        // falls silent.
        plugin.closeEditor();

        for (int i = 0; i < 20; ++i)
        {
            if (sendsIdleCalls)
                plugin.dispatch (effEditIdle);

            std::this_thread::sleep_for (20ms);
        }
    }

    testing::AssertionResult hasOpened (const std::string& expected)
    {
        const auto log = Desktop::openedLog();
        // Waits for the line's end, so that a line still being written is not compared. If nothing
        // is opened, the line stays empty and the comparison fails.
        eventually ([&] { return contentOf (log).find ('\n') != std::string::npos; });
        const auto line = contentOf (log);
        // The next call must wait for a new line, not find this one.
        fs::remove (log);

        if (line.substr (0, line.find_first_of ("\r\n")) == expected)
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << "opened " << line;
    }
};

using Pointer = Editor;
} // namespace

TEST_F (Editor, IsPaintedAtItsSizeAndItsLampsFollowTheAudio)
{
    EXPECT_EQ (plugin.getWindow().getSize(), (Size { 1000, 148 }));

    // Looks at the second lowest byte of the pixel: 0x00c800 gives 0xc8, which is 200 and counts
    // as lit.
    const auto isLit = [this] { return (pixelAt (firstReductionLamp) >> 8 & 0xff) > 160; };
    // Dark first, or the wait for light below would prove nothing.
    EXPECT_TRUE (eventually ([&] { return ! isLit(); }));

    plugin.setControls (smashValues);
    plugin.render (sawtooths<float> (4000));
    EXPECT_TRUE (eventually (isLit));

    plugin.setParameter (powerParameter, 0.0f);
    plugin.render (sawtooths<float> (1));
    EXPECT_TRUE (eventually ([&] { return ! isLit(); }));
}

TEST_F (Pointer, ADragOrAClickIsOneGestureOnOneParameter)
{
    turnUp (gainKnob, Button::left);
    setButton (Button::left, false);

    const auto drag = takeNotices();
    ASSERT_GE (drag.size(), 3u);
    EXPECT_EQ (drag.front(), Notice (audioMasterBeginEdit, gainParameter, 0.0f));
    EXPECT_EQ (drag.back(), Notice (audioMasterEndEdit, gainParameter, 0.0f));
    EXPECT_NEAR (plugin.getParameter (gainParameter), 0.7f, 0.001f);
    EXPECT_EQ (plugin.getParameter (outputParameter), 0.611f);

    click (limitSwitch);
    EXPECT_EQ (takeNotices(), (Notices { { audioMasterBeginEdit, limitParameter, 0.0f },
                                         { audioMasterAutomate, limitParameter, 0.0f },
                                         { audioMasterEndEdit, limitParameter, 0.0f } }));
}

TEST_F (Pointer, TheRightButtonTradesGainAgainstOutputOnlyWhileItIsHeld)
{
    // Each drag goes on from where the one before left off, so the rows must stay in this order.
    // Gain rises from 0.5 to 0.7 while output falls from 0.611 to 0.411; the ratio knob moves
    // neither; raising output to 0.611 again brings gain back to 0.5.
    const std::tuple<Point, float, float> drags[] { { gainKnob, 0.7f, 0.411f },
                                                    { ratioKnob, 0.7f, 0.411f },
                                                    { outputKnob, 0.5f, 0.611f } };

    for (const auto& [knob, gain, output] : drags)
    {
        turnUp (knob, Button::right);
        setButton (Button::right, false);
        EXPECT_NEAR (plugin.getParameter (gainParameter), gain, 0.001f);
        EXPECT_NEAR (plugin.getParameter (outputParameter), output, 0.001f);
    }

    // The left button joins in, and is the last to let go.
    turnUp (gainKnob, Button::right);
    setButton (Button::left, true);
    setButton (Button::right, false);
    setButton (Button::left, false);

    // If the link had outlived the right button, this change of gain would move output as well.
    plugin.setParameter (gainParameter, 0.0f);
    EXPECT_NEAR (plugin.getParameter (outputParameter), 0.411f, 0.001f);
}

TEST_F (Pointer, ClosingInMidDragEndsTheLinkAndTheGesture)
{
    turnUp (gainKnob, Button::right);
    // Drops the begin and the values of the drag, so that what is left comes from closing.
    takeNotices();
    plugin.closeEditor();
    Desktop::setButton (Button::right, false);
    EXPECT_EQ (takeNotices(), (Notices { { audioMasterEndEdit, gainParameter, 0.0f } }));

    plugin.setParameter (gainParameter, 0.0f);
    open();
    turnUp (gainKnob, Button::left);
    setButton (Button::left, false);
    EXPECT_NEAR (plugin.getParameter (gainParameter), 0.2f, 0.001f);
    EXPECT_NEAR (plugin.getParameter (outputParameter), 0.411f, 0.001f);
}

TEST_F (Pointer, APresetAppliesEvenBeforeAnyAudio)
{
    openPresetList();
    click (smashInList);
    EXPECT_TRUE (eventually ([this] { return plugin.getControls() == smashValues; }));

    // The pick in the editor must not use up the one program change that is ignored from the host.
    // If this request for program 0 were obeyed, the defaults would come back.
    plugin.dispatch (effSetProgram, 0, 0);
    EXPECT_EQ (plugin.getControls(), smashValues) << "the host's first request is still ignored";
}

TEST_F (Pointer, EveryPickAppliesItsPresetOnceAndADismissedListChangesNothing)
{
    // The second time, the selector already shows it.
    for (int pick = 1; pick <= 2; ++pick)
    {
        openPresetList();
        click (smashInList);
        EXPECT_TRUE (eventually ([this] { return plugin.getControls() == smashValues; })) << "pick " << pick;
        plugin.runEditor (200ms);
        // One notice for each control, even on the second pick, when gain alone differs from the
        // preset.
        EXPECT_EQ (takeNotices().size(), smashValues.size()) << "pick " << pick;

        // Takes gain away from Smash's 1; otherwise the next wait would be met before the pick did
        // anything.
        plugin.setParameter (gainParameter, 0.0f);
    }

    // Along a line through the name. A repaint may round each pixel one step differently.
    constexpr int nameWidth = 55;
    const auto inkInName = [this]
    {
        int ink = 0;

        for (int x = presetBox.x - nameWidth; x < presetBox.x; ++x)
            ink += pixelAt ({ x, presetBox.y }) & 0xff;

        return ink;
    };

    const auto ink = inkInName();
    const auto belowList = pixelAt (smashInList);

    openPresetList();
    click (bareFaceplate);
    EXPECT_TRUE (eventually ([&] { return pixelAt (smashInList) == belowList; }));
    plugin.runEditor (200ms);
    EXPECT_EQ (takeNotices(), Notices {});
    EXPECT_NEAR (inkInName(), ink, nameWidth);
}

TEST_F (Pointer, AnInterfaceSizeResizesTheWindowAndIsRemembered)
{
    // The fifth row of the submenu, at { 390, 245 }: four rows of 22 pixels below its first, which
    // is level with the row that opens it.
    const Point extraLarge { bareFaceplate.x + 260, bareFaceplate.y + guiSizeRow + 4 * rowHeight };
    const Point extraSmall { extraLarge.x, bareFaceplate.y + guiSizeRow };
    // Enters the submenu sideways at the level of its parent row, so the pointer crosses no other
    // row of the settings menu on the way.
    enterMenu (extraSmall, [this] { pointAtRow (guiSizeRow); });
    click (extraLarge);

    constexpr Size enlarged { 1500, 222 };
    EXPECT_TRUE (eventually ([&] { return plugin.getWindow().getSize() == enlarged; }));
    EXPECT_EQ (contentOf (Desktop::settingsFile()), "{\r\n"
                                                    "  \"knob_mode\": \"linear\",\r\n"
                                                    "  \"knob_sensitivity\": \"normal\",\r\n"
                                                    "  \"gui_size\": \"xl\"\r\n"
                                                    "}");

    plugin.openEditor();
    EXPECT_EQ (plugin.getWindow().getSize(), enlarged);

    // It is the file that remembers, not the process.
    fs::remove (Desktop::settingsFile());
    plugin.openEditor();
    EXPECT_EQ (plugin.getWindow().getSize(), (Size { 1000, 148 }));
}

TEST_F (Pointer, TheProductNameShowsTheAboutOverlayAndAClickHidesIt)
{
    const auto knob = pixelAt (gainKnob);

    click (productName);
    EXPECT_TRUE (eventually ([&] { return pixelAt (gainKnob) != knob; }));

    // The click falls on the overlay and must not reach the knob under it, hence no notices at the
    // end.
    click (gainKnob);
    EXPECT_TRUE (eventually ([&] { return pixelAt (gainKnob) == knob; }));
    EXPECT_EQ (takeNotices(), Notices {});
}

TEST_F (Pointer, LinksLeadToTheWebSiteAndAnInstalledManualComesFirst)
{
#ifdef _WIN32
    // A run that was stopped may have left its manual there.
    const auto vendorFolder = fs::path (std::getenv ("ProgramFiles")) / "Quillane Audio";
    fs::remove_all (vendorFolder);
#endif

    click (banner);
    EXPECT_TRUE (hasOpened (KV3_WEB_SITE));

    choose (updatesRow);
    EXPECT_TRUE (hasOpened (KV3_WEB_SITE "/account"));

    choose (manualRow);
    EXPECT_TRUE (hasOpened (KV3_WEB_SITE "/files/content/products/fennrow-kv-3/QuillaneAudio_Fennrow KV-3_Manual.pdf"));

#ifdef _WIN32
    const auto manual = vendorFolder / "Manuals" / "Fennrow KV-3.pdf";
    fs::create_directories (manual.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the manual is complete
    // before the menu row is chosen.
    std::ofstream (manual) << "%PDF";

    choose (manualRow);
    EXPECT_TRUE (hasOpened (manual.string()));
    fs::remove_all (vendorFolder);
#endif

    EXPECT_FALSE (fs::exists (Desktop::settingsFile()));
}

TEST_F (Pointer, TheExportHoldsTheValuesAtTheMomentOfSaving)
{
    const auto file = Desktop::documentsFolder() / "Vocal.h";
    fs::remove (file);

    choose (savePresetRow);
    ASSERT_TRUE (eventually (Desktop::isSaveDialogOpen));

    // Changed while the dialog is open, so the file must hold these values and not those from when
    // the row was chosen. Numbers have up to six significant digits: 0.1234567 becomes 0.123457,
    // and 0.00003 becomes 3e-05.
    plugin.setParameter (linkParameter, 0.0f);
    plugin.setParameter (ratioParameter, 0.00003f);
    plugin.setParameter (attackParameter, 0.1234567f);
    plugin.runEditor (200ms);

    Desktop::answerSaveDialog (Desktop::documentsFolder() / "Vocal");
    ASSERT_TRUE (eventually ([&] { return fs::exists (file); }));
    EXPECT_EQ (contentOf (file), "Preset for Fennrow KV-3\r\n\r\n"
                                 "Gain: 0.5\r\nRatio: 3e-05\r\nAttack: 0.123457\r\nRelease: 0.5\r\nOutput: 0.611\r\n"
                                 "Power: 1 On\r\nLimit: 1 On\r\nLink: 0 Off\r\n");
}

TEST_F (Pointer, TheHostMayCloseTheEditorWithAnythingOpen)
{
    const std::function<void()> openers[] {
        [this] { pointAtRow (guiSizeRow); },
        [this] { openPresetList(); },
        [this] { openInfoBox(); },
        [this]
        {
            choose (savePresetRow);
            EXPECT_TRUE (eventually (Desktop::isSaveDialogOpen));
        },
    };

    for (const auto sendsIdleCalls : { false, true })
    {
        for (const auto& openSomething : openers)
        {
            openSomething();
            closeAndWait (sendsIdleCalls);
            open();
        }
    }

    // The same while the information box is still on its way.
    for (const auto delay : { 0ms, 5ms, 15ms })
    {
        pointAtRow (infoRow);
        setButton (Button::left, true);
        // The helper would run the editor for 40 ms; here the delay alone decides how far the box
        // gets before the editor closes.
        Desktop::setButton (Button::left, false);
        plugin.runEditor (delay);
        plugin.closeEditor();
        open();
    }

    EXPECT_TRUE (eventually ([] { return ! Desktop::isSaveDialogOpen(); }));

    // Nothing modal is left to block the new editor.
    click (limitSwitch);
    EXPECT_EQ (plugin.getParameter (limitParameter), 0.0f);

    // The host is about to unload our code, which on Windows the box runs on a thread of its own.
    openInfoBox();
}

TEST_F (Pointer, TheHostMayCloseOneEditorWhileAnotherShowsItsInformationBox)
{
    HostedPlugin other (pluginPath);
    other.openEditor();

    // The newer window lies on top.
    plugin.closeEditor();
    open();
    openInfoBox();

    // The box belongs to the fixture's editor, which stays open. Nothing is compared afterwards:
    // what counts is that running on neither crashes nor hangs.
    other.closeEditor();
    plugin.runEditor (400ms);
}
