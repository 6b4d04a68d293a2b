/*
 * Pins down how the plugin shows, reads and keeps its parameters, and how its programs set them.
 * Values go in through setParameter, typed texts or program changes, and are read back as display
 * texts, controls and notices to the host. Parameters and Programs are the same fixture under two
 * names. The program tests depend on the order of their calls, as a request that comes before any
 * audio may be ignored.
 */
#include "LibraryTest.h"

#include <limits>

using namespace QLA;
using Parameters = LibraryTest;
using Programs = LibraryTest;

TEST_F (Parameters, StandInTheirOrderWithTheirDefaults)
{
    // The position in this table is the host's index. Gain Reduction comes first and is the one
    // that cannot be automated. Units are part of the display text, so the labels are empty.
    const std::pair<const char*, const char*> expected[] { { "Gain Reduction", "0.0000000" },
                                                           { "Power", "On" },
                                                           { "Limit", "On" },
                                                           { "Link", "On" },
                                                           { "Gain", "0.00 dB" },
                                                           { "Ratio", "1:2.0" },
                                                           { "Attack", "2.84 mSec" },
                                                           { "Release", "1.00 Sec" },
                                                           { "Output", "-3.05 dB" } };

    for (int i = 0; i < numHostParameters; ++i)
    {
        EXPECT_EQ (plugin.getText (effGetParamName, i), expected[i].first);
        EXPECT_EQ (plugin.getText (effGetParamDisplay, i), expected[i].second);
        EXPECT_EQ (plugin.getText (effGetParamLabel, i), "");
        EXPECT_EQ (plugin.dispatch (effCanBeAutomated, i), i != gainReductionParameter);
    }

    EXPECT_EQ (plugin.getControls(), defaultValues);
}

TEST_F (Parameters, ShowTheirValuesInUnits)
{
    // A ratio's number takes three characters: 9.9, then 10. with a bare point, then 100. A gain
    // just under the middle, 0.4999, shows 0.00 without a minus sign. The ends are exact: ratio 1
    // shows 1:oo where 0.9999 shows 1:100, and output 0 shows -oo where 1.0e-7 shows -24.0 dB.
    const std::tuple<int, float, const char*> cases[] {
        { linkParameter, 0.0f, "Off" },           { gainParameter, 0.0f, "-36.0 dB" },
        { gainParameter, 0.1f, "-28.0 dB" },      { gainParameter, 0.49f, "-0.24 dB" },
        { gainParameter, 0.4999f, "0.00 dB" },    { gainParameter, 0.75f, "10.00 dB" },
        { gainParameter, 1.0f, "36.00 dB" },      { ratioParameter, 0.62f, "1:9.9" },
        { ratioParameter, 0.6249f, "1:10." },     { ratioParameter, 0.75f, "1:20." },
        { ratioParameter, 0.9999f, "1:100" },     { ratioParameter, 1.0f, "1:oo" },
        { attackParameter, 0.0f, "0.20 mSec" },   { attackParameter, 0.75f, "10.1 mSec" },
        { attackParameter, 1.0f, "20.0 mSec" },   { releaseParameter, 0.0f, "0.10 Sec" },
        { releaseParameter, 1.0f, "2.00 Sec" },   { outputParameter, 0.0f, "-oo" },
        { outputParameter, 1.0e-7f, "-24.0 dB" }, { outputParameter, 0.6f, "-3.60 dB" },
        { outputParameter, 1.0f, "18.00 dB" },
    };

    for (const auto& [index, value, text] : cases)
    {
        plugin.setParameter (index, value);
        EXPECT_EQ (plugin.getText (effGetParamDisplay, index), text);
    }
}

TEST_F (Parameters, ReadTypedTextsAndTheirOwn)
{
    // Gain is held to its range of 36 dB either way, so -50 gives 0 and 50 gives 1; a word reads
    // as 0 dB, which is 0.5. A ratio may come with or without its leading 1: and with the
    // display's bare point. For output, -24 gives the same 0 as -oo.
    const std::tuple<int, std::string, float> cases[] {
        { gainParameter, "10", 0.75f },      { gainParameter, "-50", 0.0f },     { gainParameter, "50", 1.0f },
        { gainParameter, "loud", 0.5f },     { gainParameter, "nan", 1.0f },     { ratioParameter, "4", 0.3f },
        { ratioParameter, " 1:20.", 0.75f }, { ratioParameter, "1:4", 0.3f },    { ratioParameter, "1:oo", 1.0f },
        { ratioParameter, "", 0.0f },        { attackParameter, "20", 1.0f },    { releaseParameter, "1.00 Sec", 0.5f },
        { outputParameter, "-oo", 0.0f },    { outputParameter, "", 0.672046f }, { outputParameter, "-24", 0.0f },
    };

    for (auto [index, text, value] : cases)
    {
        plugin.dispatch (effString2Parameter, index, 0, text.data());
        EXPECT_NEAR (plugin.getParameter (index), value, 1.0e-6) << text;
    }
}

TEST_F (Parameters, ReadATypedTextThatIsNotUtf8)
{
    // The byte 0xe0 followed by a space is not valid UTF-8. The leading 10 has to be read as 10 dB
    // all the same, whatever follows it and however long.
    auto text = "10 \xe0 peu pr\xe8s" + std::string (1000, '.'); // in Windows' western code page
    plugin.dispatch (effString2Parameter, gainParameter, 0, text.data());
    EXPECT_EQ (plugin.getParameter (gainParameter), 0.75f);
}

TEST_F (Parameters, KeepTheirLastGoodValueWhenTheHostSendsNan)
{
    plugin.prepare (48000.0, 512);
    plugin.setControls (unlinkedTightenValues);
    // Rendered before the bad values arrive, to compare with afterwards: the controls could still
    // read well while the audio runs on NaN.
    const auto expected = plugin.render (sawtooths<float> (500));

    // With its assertions on, JUCE rightly complains about the host.
    testing::internal::CaptureStderr();

    for (int i = powerParameter; i < numHostParameters; ++i)
        plugin.setParameter (i, std::numeric_limits<float>::quiet_NaN());

    testing::internal::GetCapturedStderr();

    plugin.prepare (48000.0, 500); // has every value sent again
    EXPECT_EQ (plugin.getControls(), unlinkedTightenValues);
    EXPECT_EQ (plugin.render (sawtooths<float> (500)), expected);
}

TEST_F (Programs, SetEveryControlAndTellTheHostWithoutGestures)
{
    const std::pair<const char*, ControlValues> expected[] {
        { "Default", defaultValues },
        { "GainRider", { 1, 1, 1, 0.619f, 0.185f, 0.382f, 0.357f, 0.478f } },
        { "Tighten", { 1, 1, 1, 0.73476f, 0.333418f, 0.17951f, 0.198413f, 0.312633f } },
        { "UpFront", { 1, 1, 1, 1, 0.521315f, 0, 0.111329f, 0.18126f } },
        { "Smash", smashValues },
        { "AddPresence", { 1, 1, 1, 0.675061f, 1, 0.119099f, 0.287455f, 0.399447f } },
        { "Subtle", subtleValues },
    };

    plugin.prepare (48000.0, 1);
    // One frame of audio ends the ignoring of program changes, so the request for program 0
    // already counts.
    plugin.render (Stereo<float> (1));

    for (int program = 0; program < 7; ++program)
    {
        const auto& [name, values] = expected[program];
        // Zeros everything, so that a control the program fails to set would stand out.
        plugin.setControls ({});
        takeNotices();

        std::string newName = "Mine";
        plugin.dispatch (effSetProgram, 0, program);
        // The new name must not stick: the program is still expected under its own.
        plugin.dispatch (effSetProgramName, 0, 0, newName.data());

        Notices told;

        for (int i = 0; i < 8; ++i)
            told.emplace_back (audioMasterAutomate, powerParameter + i, values[i]);

        EXPECT_EQ (plugin.dispatch (effGetProgram), program);
        EXPECT_EQ (plugin.getText (effGetProgramName), name);
        EXPECT_EQ (plugin.getControls(), values);
        EXPECT_EQ (takeNotices(), told);
    }
}

TEST_F (Programs, OneChangeIsIgnoredAfterLoadingAndOneAfterTheFirstPreparation)
{
    const auto select = [this] (int program)
    {
        plugin.dispatch (effSetProgram, 0, program);
        return plugin.dispatch (effGetProgram);
    };

    EXPECT_EQ (select (3), 0);
    EXPECT_EQ (plugin.getControls(), defaultValues);
    EXPECT_EQ (select (3), 3);

    // The first preparation makes the next change ignored once more, unless audio has run without
    // bypass in between. Later preparations do not: after the one at 96000, program 5 is taken at
    // once.
    plugin.prepare (48000.0, 64);
    plugin.dispatch (effSetBypass, 0, 1);
    plugin.render (Stereo<float> (64));
    EXPECT_EQ (select (4), 3) << "a bypassed block does not count as audio";
    EXPECT_EQ (select (4), 4);

    plugin.prepare (96000.0, 64);
    EXPECT_EQ (select (5), 5);
}
