/*
 * Checks the saved state in both directions, down to its bytes. Chunks are built from XML text
 * with chunkOf, handed over through setChunk, and judged by the controls, the notices and the text
 * that getChunk writes next. Together the tests describe a lenient reader: foreign elements
 * survive a save and odd values are brought into range, but a malformed chunk changes nothing at
 * all.
 */
#include "Chunks.h"
#include "LibraryTest.h"

using namespace QLA;

namespace
{
const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?> )";
const std::string fullGain = R"(<PARAM id="Gain" value="1"/>)";

// As the Linux library saves it. Every build has to read it, and to write the same bytes.
const auto savedChunk = chunkOf (
    declaration
    + R"(<OK><PARAM id="Attack" value="0.1795099973678589"/><PARAM id="Gain" value="0.7347599864006042"/>)"
      R"(<PARAM id="Gain Reduction" value="0.0"/><PARAM id="Limit" value="1.0"/><PARAM id="Link" value="0.0"/>)"
      R"(<PARAM id="Output" value="0.3126330077648163"/><PARAM id="Power" value="1.0"/>)"
      R"(<PARAM id="Ratio" value="0.3334180116653442"/><PARAM id="Release" value="0.1984129995107651"/></OK>)");

class State : public LibraryTest
{
protected:
    // Saves anew on each call and searches the raw chunk, so it sees what would be stored now.
    bool savedTextHolds (const std::string& text) { return plugin.getChunk().find (text) != std::string::npos; }
};
} // namespace

TEST_F (State, IsSavedAsTheSameBytesByEveryBuild)
{
    plugin.setControls (unlinkedTightenValues);
    EXPECT_EQ (plugin.getChunk(), savedChunk);
}

TEST_F (State, IsRestoredExactlyAndOnlyChangesAreReported)
{
    plugin.setChunk (savedChunk);
    EXPECT_EQ (plugin.getControls(), unlinkedTightenValues);
    // Power and limit already stand at their default of 1, so six of the eight controls change.
    EXPECT_EQ (takeNotices().size(), 6u);
    EXPECT_EQ (plugin.dispatch (effGetProgram), 0);

    plugin.setChunk (plugin.getChunk());
    EXPECT_EQ (takeNotices(), Notices {});
}

TEST_F (State, AParameterThatAChunkLacksKeepsItsValueThroughTheNextSave)
{
    plugin.setControls (smashValues);
    plugin.getChunk();
    plugin.setChunk (chunkOf ("<OK>" + fullGain + "</OK>"));
    EXPECT_EQ (plugin.getControls(), smashValues);

    const auto saved = plugin.getChunk();
    plugin.setControls (defaultValues);
    plugin.setChunk (saved);
    EXPECT_EQ (plugin.getControls(), smashValues);
    // Gain keeps its place and its spelling of 1 from the loaded chunk; the parameters that were
    // missing are added behind it, starting with Attack.
    EXPECT_TRUE (savedTextHolds (fullGain + R"(<PARAM id="Attack" value="0.0"/><PARAM id="Gain Reduction")"));
}

TEST_F (State, OddValuesReadAsTheDefaultOrTheNearestSoundValue)
{
    // No value at all gives the default of 0.5, whereas text without a number gives 0.
    const std::pair<std::string, float> cases[] { { "", 0.5f },
                                                  { R"(value="nan")", 0.0f },
                                                  { R"(value="x")", 0.0f },
                                                  { R"(value="inf")", 1.0f },
                                                  { R"(value="-3")", 0.0f } };

    for (const auto& [attribute, value] : cases)
    {
        // 0.25 is none of the expected results, so a value left untouched would be noticed.
        plugin.setParameter (gainParameter, 0.25f);
        plugin.setChunk (chunkOf (R"(<OK><PARAM id="Gain" )" + attribute + "/></OK>"));
        EXPECT_EQ (plugin.getParameter (gainParameter), value) << attribute;
        EXPECT_TRUE (savedTextHolds (R"(<PARAM id="Gain" value=")")) << attribute;
    }
}

TEST_F (State, WhatWeDoNotKnowIsKept)
{
    const auto foreign = R"(<ok note="a &amp; b &gt; c" base64:size="-1.">)" + repeated ("<a>", 50) + "<b/>"
                         + repeated ("</a>", 50) + repeated ("<c/>", 300) + R"(<PARAM id="Mix" value="7"/>)";

    // The length of 1 << 30 is far more than the text and is accepted. Doctype, comment, loose
    // text and CDATA are dropped, while the foreign elements and attributes come back unchanged,
    // in front of Gain.
    plugin.setChunk (
        chunkOf ("<!DOCTYPE ok><!-- <x> -->" + foreign + "text<![CDATA[<y>]]>" + fullGain + "</ok>", 1 << 30));
    EXPECT_EQ (plugin.getParameter (gainParameter), 1.0f);
    EXPECT_TRUE (savedTextHolds (declaration + foreign + fullGain));
}

TEST_F (State, InvalidDataIsIgnoredAsAWhole)
{
    // A gain of 1 stands ahead of the bad content, so a chunk taken in part would move gain from
    // its default and show in the comparison.
    const auto around = [] (const std::string& content) { return "<OK>" + fullGain + content + "</OK>"; };
    // Nesting is refused at 100000 levels, while the test above keeps 50.
    const auto deep = repeated ("<a>", 100000);

    const std::pair<const char*, std::string> cases[] {
        { "only a header", chunkOf (around ("")).substr (0, 8) },
        { "another magic", "X" + chunkOf (around ("")).substr (1) },
        { "no length", chunkOf (around (""), 0) },
        { "a negative length", chunkOf (around (""), 0xffffffff) },
        { "cut short", chunkOf (around (""), 33) },
        { "another root", chunkOf ("<NO>" + fullGain + "</NO>") },
        { "not XML", chunkOf (around ("<a b>")) },
        { "deep", chunkOf (around (deep + repeated ("</a>", 100000))) },
        { "deep, with closing tags in comments", chunkOf (around (repeated ("<a><!-- </a> -->", 100000))) },
        { "deep, behind a stray quote", chunkOf (around ("<a \"" + deep + "\"/>")) },
        { "deep, inside a reference", chunkOf (around ("&" + deep + ";")) },
        { "an entity that holds itself", chunkOf ("<!DOCTYPE OK [<!ENTITY e \"<a/>&e;\">]>" + around ("&e;")) },
        { "text after an instruction", chunkOf (around ("<?a?>b")) },
        { "ends inside a reference", chunkOf ("<OK>" + fullGain + "&#x") },
        { "a broken character", chunkOf (around ("<a b=\"\xe2\"/>")) },
    };

    const auto before = plugin.getChunk();

    for (const auto& [description, chunk] : cases)
    {
        plugin.setChunk (chunk);
        // ASSERT, because a chunk that got through would change the state that the later cases are
        // compared with.
        ASSERT_EQ (plugin.getChunk(), before) << description;
    }
}
