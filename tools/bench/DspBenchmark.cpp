/*
 * Measures the time per frame of the staged signal path beside that of the plain one, and of the
 * feedback loop by itself. The code keeps its own clock around the work and reports through
 * counters, because the benchmark's own time for signalPath covers both forms and the copying of
 * the input. Each total is divided only after the loop, when the number of iterations is final.
 */
#include "PlainDsp.h"
#include "Signals.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace QLA
{
namespace
{

constexpr int numFrames = 16384;

/** A hard ratio and a loud signal keep the diode conducting, which is the detector's slowest case. */
void prepareHardAtWork (BaseDsp& dsp, double sampleRate, int blockSize)
{
    dsp.prepare (sampleRate, blockSize, 2, 2);
    dsp.setParameter (Parameters::gain, 1.0f);
    dsp.setParameter (Parameters::ratio, 1.0f);
}

template <typename Work>
double secondsFor (Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

double nanosecondsPerFrame (double seconds, const benchmark::State& state)
{
    // Each iteration covers numFrames, so 0.0016384 s over 10 iterations is 1638400 ns / 163840
    // frames = 10 ns.
    return seconds * 1.0e9 / (static_cast<double> (state.iterations()) * numFrames);
}

/** The two forms take turns, so that whatever else the machine is doing slows both alike. */
void signalPath (benchmark::State& state)
{
    // Oversampling by 4, 2 and 1 goes with 48, 96 and 192 kHz, which keeps the inner rate at 192
    // kHz.
    const auto sampleRate = 192000.0 / static_cast<double> (state.range (0));
    const auto blockSize = static_cast<int> (state.range (1));
    const auto input = sawtooths (numFrames);

    const auto timeOnce = [&] (BaseDsp& dsp)
    {
        // Processing is in place, so each run needs a fresh copy; it is made before the clock
        // starts.
        auto audio = input;
        const auto processBlock = [&] (int size, double** channels) { dsp.process (size, channels, channels); };
        return secondsFor ([&] { audio.forEachBlock (blockSize, processBlock); });
    };

    KV3FennDsp staged;
    PlainDsp plain;
    prepareHardAtWork (staged, sampleRate, blockSize);
    prepareHardAtWork (plain, sampleRate, blockSize);
    double stagedSeconds = 0.0, plainSeconds = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        stagedSeconds += timeOnce (staged);
        plainSeconds += timeOnce (plain);
    }

    state.counters["ns/frame"] = nanosecondsPerFrame (stagedSeconds, state);
    state.counters["plain ns/frame"] = nanosecondsPerFrame (plainSeconds, state);
    state.counters["speed-up"] = plainSeconds / stagedSeconds;
}

class FeedbackLoopAlone final : public KV3FennDsp
{
public:
    FeedbackLoopAlone()
    {
        prepareHardAtWork (*this, 48000.0, 512);
        // run() leaves out the smoothing, so the controls stand at their targets from the start.
        // They are copied after the parameters have been set.
        chunk.controls.fill (controlTarget);
    }

    void run()
    {
        // Each turn handles a full chunk, so chunkFrames has to divide numFrames for the time per
        // frame to be right.
        for (int start = 0; start < numFrames; start += chunkFrames)
        {
            std::copy (input.left.begin(), input.left.end(), chunk.subSamples[0].begin());
            std::copy (input.right.begin(), input.right.end(), chunk.subSamples[1].begin());
            runFeedbackLoop (chunkFrames);
        }
    }

private:
    const Stereo<double> input = sawtooths (chunkFrames * maxOversamplingFactor);
};

void feedbackLoopAlone (benchmark::State& state)
{
    FeedbackLoopAlone loop;
    auto seconds = 0.0;

    for ([[maybe_unused]] auto iteration : state)
        seconds += secondsFor ([&] { loop.run(); });

    state.counters["ns/frame"] = nanosecondsPerFrame (seconds, state);
}

BENCHMARK (signalPath)->ArgNames ({ "oversampling", "block" })->ArgsProduct ({ { 4, 2, 1 }, { 512, 16, 1 } });
BENCHMARK (feedbackLoopAlone);

} // namespace
} // namespace QLA

BENCHMARK_MAIN();
