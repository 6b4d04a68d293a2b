/*
 * Runs KV3FennDsp directly, without a host, on generated signals and checks what comes out against
 * stored figures, against PlainDsp or against a second instance. The helpers fix the order that
 * the tests rely on: an instance is prepared first, its eight controls are set next, and the audio
 * then goes through in place, block after block. That order matters because a changed preparation
 * drops the controls, while a repeated one clears just the audio. Where two paths ought to agree,
 * samples are compared bit for bit.
 */
#include "AllocationCounter.h"
#include "PlainDsp.h"
#include "ReferenceFigures.h"

#include <limits>
#include <random>

using namespace QLA;

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();
constexpr double oneRatePerFactor[] { 48000.0, 96000.0, 192000.0 };

// The controls follow the preparation because a changed preparation puts them back to their
// defaults, so values set before it would be lost.
void setUp (BaseDsp& dsp, double sampleRate, const ControlValues& controls = defaultValues, int numChannels = 2)
{
    dsp.prepare (sampleRate, 512, numChannels, numChannels);

    for (ParameterIndex i = 0; i < 8; ++i)
        dsp.setParameter (i, controls[i]);
}

/** Preparing again with the same arguments puts the controls on their targets without a glide. */
void setUpSettled (BaseDsp& dsp, double sampleRate, const ControlValues& controls)
{
    setUp (dsp, sampleRate, controls);
    // These arguments must stay equal to those that setUp passes on. Another block size here would
    // count as a changed preparation and drop the controls just set.
    dsp.prepare (sampleRate, 512, 2, 2);
}

// The set of values is taken by copy, so a shared constant such as defaultValues stays as it is
// and calls can be nested to change several controls.
ControlValues with (ControlValues controls, ParameterIndex index, float value)
{
    controls[index] = value;
    return controls;
}

template <typename Sample>
Stereo<Sample> run (BaseDsp& dsp, Stereo<Sample> audio)
{
    // Input and output are the same buffers, so each test using this also covers processing in
    // place. The caller's signal is untouched because audio is a copy.
    audio.forEachBlock (512, [&] (int size, Sample** channels) { dsp.process (size, channels, channels); });
    return audio;
}

Stereo<double> tone (int numFrames, double hertz, double amplitude)
{
    return { numFrames, [=] (int, int n) { return amplitude * sine (hertz, n / 48000.0); } };
}

double finalLevelDb (const Stereo<double>& audio)
{
    // Looks at the last 480 frames of the left side, which is 10 ms at 48 kHz, so the signal must
    // be at least that long.
    return toDecibels (peakOf (audio.left.end() - 480, audio.left.end()));
}
} // namespace

TEST (Dsp, MatchesTheReferenceFigures)
{
    for (const auto& figures : referenceFigures)
    {
        KV3FennDsp dsp;
        setUp (dsp, figures.sampleRate, figures.controls);
        const auto output = run (dsp, sawtooths (figures.numFrames));
        figures.expectMetBy (output, dsp.getOutputValue (Outputs::gainReduction));
    }
}

TEST (Dsp, GivesThePlainFormsBitsHoweverTheBlocksAreCut)
{
    // The fixed seed makes a failing block number reproducible from run to run.
    std::mt19937 random (1);
    const auto uniform = [&random] { return std::uniform_real_distribution<float>() (random); };

    for (const auto rate : oneRatePerFactor)
    {
        for (const auto numChannels : { 1, 2, 3 })
        {
            KV3FennDsp staged;
            PlainDsp plain;
            setUp (staged, rate, defaultValues, numChannels);
            setUp (plain, rate, defaultValues, numChannels);

            for (int block = 0; block < 300; ++block)
            {
                // Sizes run from 0 to 99, so empty blocks are among them.
                const auto size = static_cast<int> (random() % 100);
                // The exponent runs from -2.5 to 1.5, so the level lies between about 0.003 and
                // 32. Samples reach half of that to either side of zero.
                const auto level = std::pow (10.0, 4.0 * uniform() - 2.5); // up to well into the clip
                // There is room for three channels whatever the instances were prepared for, so
                // what happens to a channel beyond numChannels is compared as well.
                std::vector<double> actual (3 * size);
                std::generate (actual.begin(), actual.end(), [&] { return level * (uniform() - 0.5); });
                auto expected = actual;

                const auto index = static_cast<ParameterIndex> (random() % 8);
                const auto value = uniform();
                // Both instances get the change at the same frame, so any glide it starts must
                // also advance alike in whole blocks and in single frames.
                staged.setParameter (index, value);
                plain.setParameter (index, value);

                double* whole[] { actual.data(), actual.data() + size, actual.data() + 2 * size };
                staged.process (size, whole, whole);

                for (int n = 0; n < size; ++n)
                {
                    // Channel c starts at c * size in the one vector, so frame n of the three
                    // channels is found at n, size + n and 2 * size + n.
                    double* frame[] { &expected[n], &expected[size + n], &expected[2 * size + n] };
                    plain.process (1, frame, frame);
                }

                ASSERT_EQ (actual, expected) << rate << " Hz, " << numChannels << " channels, block " << block;
            }
        }
    }
}

TEST (Dsp, SinglePrecisionOnlyRoundsTheOutput)
{
    const auto input = sawtooths<float> (2000);
    // Every float has an exact double, so both instances start from the same numbers and any
    // difference must arise in the processing.
    Stereo<double> widened (input.size(), [&] (int channel, int n) { return (channel ? input.right : input.left)[n]; });
    KV3FennDsp narrow, wide;
    setUp (narrow, 48000.0, smashValues);
    setUp (wide, 48000.0, smashValues);

    const auto expected = run (wide, widened).right;
    // The expected doubles are rounded to float once, here. Rounding any earlier inside the float
    // path would show up as a difference.
    EXPECT_EQ (run (narrow, input).right, std::vector<float> (expected.begin(), expected.end()));
}

TEST (Dsp, AnImpulseComesOutSymmetricAboutTheReportedLatency)
{
    for (const auto rate : oneRatePerFactor)
    {
        KV3FennDsp dsp;
        setUpSettled (dsp, rate, with (defaultValues, Parameters::limit, 0.0f));
        // The length is 200 + 32 + 32 = 264 frames: the pulse enters at 200, its centre leaves at
        // 232, and the largest distance below, 31, reaches the last frame, 263.
        const auto output = run (dsp, Stereo<double> (264, [] (int, int n) { return n == 200 ? 0.5 : 0.0; })).left;
        const auto centre = output.begin() + 200 + dsp.latencySamples;

        EXPECT_EQ (dsp.latencySamples, 32);
        EXPECT_EQ (std::max_element (output.begin(), output.end()), centre) << rate;

        for (int distance = 1; distance < 32; ++distance)
            EXPECT_NEAR (centre[-distance], centre[distance], 1.0e-4) << rate;
    }
}

TEST (Dsp, PowerOffAndBypassShareOneExactDelay)
{
    KV3FennDsp dsp;
    // Power at exactly 0.5 has to count as off, since the output is expected to be nothing but the
    // delayed input.
    setUpSettled (dsp, 48000.0, with (smashValues, Parameters::power, 0.5f));
    auto audio = sawtooths (1000);
    auto bypass = false;

    // The path changes with every block, beginning with bypass. As the delay is 32 frames and a
    // full block 45, each such block starts with samples that went in through the other path, so
    // both must share one delay line.
    audio.forEachBlock (45,
                        [&] (int size, double** channels)
                        {
                            bypass = ! bypass;
                            bypass ? dsp.processBypassed (size, channels, channels)
                                   : dsp.process (size, channels, channels);
                        });

    EXPECT_EQ (audio, delayed (sawtooths (1000), 32));
}

TEST (Dsp, AChangedPreparationForgetsTheControlsAndAnUnchangedOneOnlyTheAudio)
{
    KV3FennDsp used, fresh;
    setUp (used, 48000.0, smashValues);
    run (used, sawtooths (1000));
    // Same arguments as before: the 1000 frames already heard must be forgotten and the smash
    // values kept, which makes this instance equal to a settled new one.
    used.prepare (48000.0, 512, 2, 2);
    setUpSettled (fresh, 48000.0, smashValues);
    EXPECT_EQ (run (used, sawtooths (1000)), run (fresh, sawtooths (1000)));

    KV3FennDsp untouched;
    untouched.prepare (48000.0, 256, 2, 2);
    // The block size went from 512 to 256, so now the controls must be back at the defaults that
    // an instance without any setParameter call has.
    used.prepare (48000.0, 256, 2, 2);
    EXPECT_EQ (run (used, sawtooths (1000)), run (untouched, sawtooths (1000)));
}

TEST (Dsp, MetersFollowTheDetectorAndRestWhilePowerIsOff)
{
    // Republishes controlNode, so that the test can place the detector's voltage directly instead
    // of finding audio that leads to it.
    struct Probe : KV3FennDsp
    {
        using KV3FennDsp::controlNode;
    } dsp;

    EXPECT_EQ (dsp.getMeterValue (Meters::gainReduction), 1.0);
    EXPECT_EQ (dsp.getMeterValue (Meters::detectorGain), 1.0);

    setUp (dsp, 48000.0);
    // Pairs of node voltage and meter position, where 1.0 means no reduction. The scale ends at
    // 0.0, which -3.2812 and -15.0 share. The output value runs the other way, so -0.5469 gives
    // position 1.0 and output 0.0.
    const std::pair<double, double> positions[] { { -15.0, 0.0 },
                                                  { -3.2812, 0.0 },
                                                  { -2.0, 0.2603112757205963 },
                                                  { -1.6406, 0.3333333432674408 },
                                                  { -0.5469, 1.0 } };

    for (const auto& [volts, position] : positions)
    {
        dsp.controlNode[1] = volts;
        EXPECT_EQ (dsp.getMeterValue (Meters::gainReduction), position) << volts;
        EXPECT_EQ (dsp.getOutputValue (Outputs::gainReduction), 1.0 - position) << volts;
    }

    // Prepared for one channel, the instance has to read the first node. The second gets a
    // different voltage so that counting it would change the figure.
    setUp (dsp, 48000.0, defaultValues, 1);
    dsp.controlNode[0] = -1.0;
    dsp.controlNode[1] = -9.0;
    EXPECT_EQ (dsp.getMeterValue (Meters::detectorGain), 0.5371624827384949);
    EXPECT_EQ (dsp.getMeterValue (2), 0.0);
    EXPECT_EQ (dsp.getOutputValue (1), 0.0);

    dsp.setParameter (Parameters::power, 0.0f);

    // With power off even these ids, 7 included, give the resting 1.0, although an unknown id gave
    // 0.0 while power was on.
    for (const auto id : { 0, 1, 7 })
        EXPECT_EQ (dsp.getMeterValue (id), 1.0);
}

TEST (Dsp, RecoversWithinAHundredSamplesOfOneThatIsNotFinite)
{
    for (const auto bad : { notANumber, infinity, -infinity })
    {
        for (const auto power : { 1.0f, 0.0f })
        {
            KV3FennDsp dsp;
            setUpSettled (dsp, 48000.0, with (defaultValues, Parameters::power, power));
            auto input = sawtooths (1000);
            input.left[300] = bad;

            const auto output = run (dsp, input);
            // The left side gets 100 frames to recover, counted from the bad one at 300; with
            // power off that sample leaves the delay at 332. The right side has no such allowance,
            // so the bad value must not cross over.
            EXPECT_TRUE (isFinite (output.left, 400) && isFinite (output.right)) << bad << ", power " << power;
        }
    }
}

TEST (Dsp, ALoudOnsetDoesNotMakeTheSoundDropOut)
{
    KV3FennDsp dsp;
    setUpSettled (dsp, 48000.0, with (with (defaultValues, Parameters::gain, 1.0f), Parameters::attack, 1.0f));
    run (dsp, Stereo<double> (4800));

    // The last 10 ms of this 50 ms tone are measured. Its 2400 frames hold 400 whole cycles, so
    // the longer tone after it continues without a jump.
    const auto soonAfter = finalLevelDb (run (dsp, tone (2400, 8000.0, 0.9)));
    const auto settled = finalLevelDb (run (dsp, tone (96000, 8000.0, 0.9)));
    EXPECT_GT (soonAfter, settled - 3.0);
}

TEST (Dsp, IgnoresUnknownIndicesAndValuesThatAreNotNumbers)
{
    KV3FennDsp abused, spared;
    setUp (abused, 48000.0, subtleValues);
    setUp (spared, 48000.0, subtleValues);

    for (ParameterIndex i = 0; i < 8; ++i)
        abused.setParameter (i, notANumber);

    abused.setParameter (-1, 0.0f);
    abused.setParameter (8, 0.0f);
    EXPECT_EQ (run (abused, sawtooths (1000)), run (spared, sawtooths (1000)));
}

TEST (Dsp, AllocatesNothingOnTheAudioThread)
{
    KV3FennDsp dsp;
    auto audio = sawtooths<float> (1000);
    // Gathered before the counting starts, so that building this list cannot be mistaken for an
    // allocation by the processor.
    const auto channels = audio.from (0);

    const auto beforePreparing = allocationsSoFar();
    setUp (dsp, 48000.0);
    const auto beforeProcessing = allocationsSoFar();
    dsp.setParameter (Parameters::attack, 0.1f);
    dsp.process (audio.size(), channels.data(), channels.data());
    dsp.processBypassed (audio.size(), channels.data(), channels.data());

    EXPECT_EQ (allocationsSoFar(), beforeProcessing);
    // Preparing is expected to allocate. Without this check, a counter that counts nothing would
    // let the test above pass.
    EXPECT_GT (beforeProcessing, beforePreparing) << "the counter is not connected";
}
