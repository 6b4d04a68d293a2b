/*
 * Loads the built plug-in and plays audio through it as a host does, in both sample precisions.
 * The order of calls is a host's too: choose the channels, prepare, set the controls, then render.
 * The tests look at the output and at what the host is told, namely the latency and the parameter
 * notices, and some change that order on purpose to see whether settings, bypass and channel count
 * still hold.
 */
#include "LibraryTest.h"

#include <limits>

using namespace QLA;
using Audio = LibraryTest;

TEST_F (Audio, MatchesTheReferenceFigures)
{
    for (const auto& figures : referenceFigures)
    {
        HostedPlugin fresh (pluginPath);
        fresh.prepare (figures.sampleRate, 512, kVstProcessPrecision64);
        fresh.setControls (figures.controls);

        const auto output = fresh.render (sawtooths (figures.numFrames));
        fresh.render (Stereo<double> (1)); // each block reports what the one before it left
        figures.expectMetBy (output, fresh.getParameter (gainReductionParameter));
    }
}

TEST_F (Audio, SinglePrecisionSoundsTheSame)
{
    const auto& figures = referenceFigures[1];
    plugin.prepare (figures.sampleRate, 512);
    plugin.setControls (figures.controls);

    EXPECT_NEAR (plugin.render (sawtooths<float> (figures.numFrames)).right.back(), figures.lastRight, 1.0e-7);
}

TEST_F (Audio, BypassDelaysByTheReportedLatencyAndChangesNoBit)
{
    auto input = sawtooths<float> (200);
    // The smallest float above zero gets lost if anything on the way flushes such values to zero,
    // so it shows whether bypass really keeps every bit.
    input.left[10] = std::numeric_limits<float>::denorm_min();

    EXPECT_EQ (plugin.effect->initialDelay, 0);
    plugin.prepare (48000.0, 64);
    EXPECT_EQ (plugin.effect->initialDelay, 32);

    plugin.dispatch (effSetBypass, 0, 1);
    EXPECT_EQ (plugin.render (input, 50), delayed (input, 32));

    // Bypass is not switched on again, so it has to survive a new preparation at another rate and
    // precision.
    plugin.prepare (96000.0, 64, kVstProcessPrecision64);
    EXPECT_EQ (plugin.render (sawtooths (200), 50), delayed (sawtooths (200), 32));
    EXPECT_EQ (takeNotices(), Notices {});
}

TEST_F (Audio, EveryBlockReportsTheGainReductionThatTheLastOneLeft)
{
    // A change counts as a complete gesture for the host: begin, value and end, in this order, on
    // parameter 0.
    const auto gesture = [] (float value)
    {
        return Notices { { audioMasterBeginEdit, 0, 0.0f },
                         { audioMasterAutomate, 0, value },
                         { audioMasterEndEdit, 0, 0.0f } };
    };

    plugin.prepare (48000.0, 8000);
    plugin.setControls (smashValues);

    // Each render is a single block of 8000 frames. The first reports 0.0 because no block came
    // before it, and the second passes on the 1.0 that the first one left.
    for (const auto expected : { 0.0f, 1.0f, 1.0f })
    {
        plugin.render (sawtooths<float> (8000), 8000);
        EXPECT_EQ (takeNotices(), gesture (expected));
    }
}

TEST_F (Audio, TheUsersSettingsSurviveEveryPreparation)
{
    const auto input = sawtooths<float> (1000);
    plugin.prepare (48000.0, 512);
    plugin.setControls (smashValues);
    const auto expected = plugin.render (input);

    // Each pair differs from the first preparation in rate or block size, and 0.0 is no usable
    // rate at all. The controls are not set again, so the plug-in itself must bring them back
    // after the processing has dropped them.
    for (const auto& [rate, blockSize] : { std::pair { 44100.0, 512 }, { 0.0, 512 }, { 48000.0, 64 } })
    {
        plugin.prepare (rate, blockSize);
        EXPECT_TRUE (isFinite (plugin.render (input).left)) << rate;

        plugin.prepare (48000.0, 512);
        EXPECT_EQ (plugin.render (input), expected) << "after " << rate << " Hz, blocks of " << blockSize;
    }
}

TEST_F (Audio, GoingMonoWithoutANewPreparationSoundsLikeMono)
{
    HostedPlugin mono (pluginPath);
    ASSERT_TRUE (mono.setChannels (1, 1));
    mono.prepare (48000.0, 1000);
    plugin.prepare (48000.0, 1000);
    // This instance was prepared for two channels and is switched afterwards, while the other was
    // mono from the start.
    ASSERT_TRUE (plugin.setChannels (1, 1));

    const auto input = sawtooths<float> (1000);

    for (const auto bypassed : { 0, 1 })
    {
        for (auto* instance : { &mono, &plugin })
        {
            instance->setControls (smashValues);
            instance->dispatch (effSetBypass, 0, bypassed);
        }

        const auto output = plugin.render (input, 1000);
        EXPECT_EQ (output.left, mono.render (input, 1000).left);
        // With one channel in use, the second buffer must be left exactly as it came.
        EXPECT_EQ (output.right, input.right);
    }
}

#if defined(__i386__)
TEST_F (Audio, CopesWithAStackAlignedToOnlyFourBytes)
{
    plugin.prepare (48000.0, 256, kVstProcessPrecision64);
    const auto expected = plugin.render (sawtooths (256));

    for (const auto misalignment : { 4, 8, 12 })
    {
        // Preparing again with the same arguments clears the audio of the pass before, so each
        // pass can be held against the same expected output.
        plugin.prepare (48000.0, 256, kVstProcessPrecision64);
        auto audio = sawtooths (256);
        auto channels = audio.from (0);

        auto* function = plugin.effect->processDoubleReplacing;
        auto* effect = plugin.effect;
        auto* buffers = channels.data();

        // Keeps the stack pointer in edi, which the called function must preserve, rounds it down
        // to 16 bytes and lowers it by the chosen amount. The four arguments pushed next, last one
        // first, take 16 bytes together, so the offset is still there at the call. Restoring the
        // pointer from edi also drops the arguments.
        asm volatile("mov %%esp, %%edi; and $-16, %%esp; sub %[misalignment], %%esp;"
                     "push $256; push %[buffers]; push %[buffers]; push %[effect]; call *%[function];"
                     "mov %%edi, %%esp"
                     : [function] "+a"(function), [effect] "+c"(effect), [buffers] "+d"(buffers)
                     : [misalignment] "S"(misalignment)
                     : "edi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");

        EXPECT_EQ (audio, expected);
    }
}
#endif
