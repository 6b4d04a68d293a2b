/*
 * Holds the library to fixed figures: the fields of its effect structure, the texts and numbers it
 * answers through dispatch, and the channel layouts it accepts. Those tests ask the fixture's
 * instance, while the loading test makes instances of its own to see that each one works and goes
 * away again.
 */
#include "LibraryTest.h"

#ifdef _WIN32
#include <windows.h>
#endif

using namespace QLA;
using Identity = LibraryTest;

TEST_F (Identity, IsWhatHostsKnowThePluginBy)
{
    const auto& effect = *plugin.effect;
    EXPECT_EQ (effect.magic, 0x56737450);
    // The shifts bind before the bars, which gives 0x4b763366, the characters Kv3f.
    EXPECT_EQ (effect.uniqueID, 'K' << 24 | 'v' << 16 | '3' << 8 | 'f');
    EXPECT_EQ (effect.version, 0x30000);
    EXPECT_EQ (effect.flags, 0x1231);
    EXPECT_EQ (std::tuple (effect.numInputs, effect.numOutputs, effect.numParams, effect.numPrograms),
               std::tuple (2, 2, 9, 7));

    EXPECT_EQ (plugin.getText (effGetEffectName), "Fennrow KV-3");
    EXPECT_EQ (plugin.getText (effGetProductString), "Fennrow KV-3");
    EXPECT_EQ (plugin.getText (effGetVendorString), "Quillane Audio");

    const std::pair<int, VstIntPtr> answers[] { { effGetVendorVersion, 0x30000 },
                                                { effGetVstVersion, 2400 },
                                                { effGetPlugCategory, 1 },
                                                { effGetTailSize, 0 },
                                                { effGetNumMidiInputChannels, 0 },
                                                { effGetNumMidiOutputChannels, 0 },
                                                { effKeysRequired, 0 } };

    for (const auto& [opcode, answer] : answers)
        EXPECT_EQ (plugin.dispatch (opcode), answer) << "opcode " << opcode;

    // Takes the text by value, because dispatch wants a writable buffer. In VST 2 an answer of 1
    // means yes and -1 means no.
    const auto canDo = [this] (std::string what) { return plugin.dispatch (effCanDo, 0, 0, what.data()); };
    EXPECT_EQ (canDo ("bypass"), 1);
    EXPECT_EQ (canDo ("receiveVstMidiEvent"), -1);
    EXPECT_EQ (canDo ("sendVstMidiEvent"), -1);
}

TEST_F (Identity, OnlyMatchingMonoOrStereoIsAccepted)
{
    // Of these 16 pairs, one in with one out and two in with two out are the ones to pass.
    for (int inputs = 0; inputs <= 3; ++inputs)
        for (int outputs = 0; outputs <= 3; ++outputs)
            EXPECT_EQ (plugin.setChannels (inputs, outputs), inputs == outputs && (inputs == 1 || inputs == 2))
                << inputs << " in, " << outputs << " out";
}

// A plain TEST, since the fixture's own instance would keep the library loaded. The inner block
// destroys the plugin, with its editor still open, before the module is looked for.
TEST (Loading, WorksOverAndOver)
{
    for (int round = 0; round < 3; ++round)
    {
        {
            HostedPlugin plugin (pluginPath);
            plugin.prepare (48000.0, 64);
            EXPECT_NE (plugin.render (sawtooths<float> (64)).left.back(), 0.0f);
            plugin.openEditor();
            plugin.runEditor (std::chrono::milliseconds (50));
        }

#ifdef _WIN32
        // A DLL that stays behind cannot be replaced by an update.
        EXPECT_EQ (GetModuleHandleA (pluginPath.c_str()), nullptr);
#endif
    }
}
