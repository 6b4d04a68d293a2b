// The audio path of KV3FennDsp. Only the feedback loop has to go sub-sample by sub-sample; the other stages take a
// chunk at a time, which lets the processor work on several samples at once.

#include "KV3FennDsp.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>

namespace QLA
{

namespace
{
/** A FIR filter over two interleaved channels, which share the two halves of an SSE2 register.
    Output i is the sum of taps[k] * input[i * inputStep - k].
*/
struct PairFilter
{
    const double* taps;
    int numTaps;
    // Points at the newest pair for output 0; numTaps - 1 older pairs must lie in front of it.
    const double* input;
    int inputStep;
    std::array<double*, 2> outputs;
    int outputStep;

    void run (int numOutputs) const noexcept
    {
        int i = 0;

        // A full chunk of 32 takes four passes of eight; 13 outputs take 8, 2, 2 and 1.
        for (; i + 8 <= numOutputs; i += 8)
            runSideBySide<8> (i);

        for (; i + 2 <= numOutputs; i += 2)
            runSideBySide<2> (i);

        if (i < numOutputs)
            runSideBySide<1> (i);
    }

    /** A lone sum waits on its own last addition. Several of them fill those gaps, each in the order of the taps. */
    template <int width>
    void runSideBySide (int first) const noexcept
    {
        std::array<Eigen::Array2d, width> sums;
        sums.fill (Eigen::Array2d::Zero());
        const auto* newest = input + 2 * first * inputStep;

        // With the taps in the outer loop, each sum adds its products in the same order and rounds
        // alike at any width. MapAligned needs 16-byte alignment.
        for (int k = 0; k < numTaps; ++k)
            for (int i = 0; i < width; ++i)
                sums[i] += taps[k] * Eigen::Array2d::MapAligned (newest + 2 * (i * inputStep - k));

        for (int i = 0; i < width; ++i)
            for (int lane = 0; lane < 2; ++lane)
                outputs[lane][(first + i) * outputStep] = sums[i][lane];
    }
};

void interleave (const double* first, const double* second, double* pairs, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        Eigen::Array2d::MapAligned (pairs + 2 * i) = Eigen::Array2d (first[i], second[i]);
}

/** ln (1 + exp (x)), the diode's soft knee. */
double softPlus (double x) noexcept
{
    // From here down, 1 + exp (x) rounds to 1.
    if (x < -37.0)
        return 0.0;

    // exp overflows above about 709, where the logarithm equals x to double precision.
    const auto exponential = std::exp (x);
    return std::isinf (exponential) ? x : std::log (1.0 + exponential);
}

// For finite values, an amount of 0 returns `from` unchanged; at 1 the result may miss `to` by
// rounding.
double crossfade (double from, double to, double amount) noexcept
{
    return (to - from) * amount + from;
}
} // namespace

// takeInput() reads a whole chunk before mixOutput() writes it, which lets input and output share
// a buffer. The controls come first because the loop and the mix read them; `chunk.wet` holds the
// input until decimate() replaces it.
template <typename Sample>
void KV3FennDsp::processInChunks (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept
{
    // For 70 samples the chunks are 32, 32 and 6 long.
    for (int start = 0; start < numSamples; start += chunkFrames)
    {
        const auto numFrames = std::min (chunkFrames, numSamples - start);

        smoothControls (numFrames);
        takeInput (numFrames, inputs, start);
        interpolate (numFrames);
        runFeedbackLoop (numFrames);
        saturate (numFrames);
        decimate (numFrames);
        blockDc (numFrames);
        mixOutput (numFrames, outputs, start);
    }
}

void KV3FennDsp::smoothControls (int numFrames) noexcept
{
    // One step for each host-rate frame; the sub-samples of a frame share the same controls.
    for (int n = 0; n < numFrames; ++n)
    {
        for (std::size_t i = 0; i < numSmoothed; ++i)
            controlCurrent[i] = crossfade (controlCurrent[i], controlTarget[i], smoothingCoefficient);

        chunk.controls[n] = controlCurrent;
    }
}

template <typename Sample>
void KV3FennDsp::takeInput (int numFrames, const Sample* const* inputs, int start) noexcept
{
    for (int channel = 0; channel < numChannels(); ++channel)
    {
        for (int n = 0; n < numFrames; ++n)
        {
            const double sample = inputs[channel][start + n];
            // The dry signal waits 32 samples, as long as the two filters hold back the wet one.
            chunk.dry[channel][n] = dryBuffer->delay (channel, sample);
            chunk.wet[channel][n] = sample * inputScale;
        }
    }
}

/** Pushes new values of two neighbouring channels into their ring. Returns an interleaved copy of them, with the
    ring's earlier content in front. A channel without a neighbour fills both lanes.
*/
const double* KV3FennDsp::loadPair (DelayBuffer& ring, int first, const Rows& values, int count) noexcept
{
    // With three channels, first = 2 gives second = 2: both lanes carry channel 2, and the loop
    // below pushes it once.
    const auto second = std::min (first + 1, ring.numChannels - 1);
    const auto numEarlier = ring.length - 1;
    // At a factor of 4, 128 earlier and 128 new pairs fill the 512 doubles of filterInput exactly.
    auto* newValues = &chunk.filterInput[2 * numEarlier];

    // The history has to be copied before the push, which would shift the new values into it.
    interleave (ring.history (first, numEarlier), ring.history (second, numEarlier), chunk.filterInput.data(),
                numEarlier);
    interleave (values[first].data(), values[second].data(), newValues, count);

    for (int channel = first; channel <= second; ++channel)
        ring.push (channel, values[channel].data(), count);

    return newValues;
}

void KV3FennDsp::interpolate (int numFrames) noexcept
{
    for (int channel = 0; channel < numChannels(); channel += 2)
    {
        const auto* input = loadPair (*upsamplingBuffer, channel, chunk.wet, numFrames);

        // With a factor of 4, phase 1 writes sub-samples 1, 5, 9 and so on. A last channel without
        // a partner also fills the row after it, which later stages do not read.
        for (int phase = 0; phase < oversamplingFactor; ++phase)
        {
            const std::array outputs { &chunk.subSamples[channel][phase], &chunk.subSamples[channel + 1][phase] };
            PairFilter { upsamplingTaps[phase].data(), filterSpan + 1, input, 1, outputs, oversamplingFactor }.run (
                numFrames);
        }
    }
}

/** Advances one channel's detector by a sub-sample, and returns the new voltage on its control node. */
inline double KV3FennDsp::detect (int channel, double cellOutput, double ratio) noexcept
{
    // Both nodes step from these old values, so neither sees the other's update early.
    const auto release = releaseNode[channel];
    const auto control = controlNode[channel].load (std::memory_order_relaxed);

    // Added to the input, this makes a full wave: +1 V gives about -1.013, and -1 V gives -1.
    const auto halfWave = std::max (0.0, cellOutput) * rectifierGain;
    const auto bias = ratio * control;
    // At rest, with no input and the control node at 0 V, drive is -7. The diode's argument is
    // then -38.5, which softPlus() cuts to exactly 0. An input of +2 V gives a drive of about 2.53
    // and a current of about 1.79.
    const auto drive =
        bias - (((halfWave - bias) + (cellOutput - bias)) * summingGain + (referenceLevel - bias) * referenceGain);
    const auto diodeCurrent = diodeScale * softPlus ((drive - diodeThreshold) * diodeSlope);

    // With the floor as its first argument, std::max also turns a NaN into the floor.
    const auto gap = control - release;
    // The release node leaks towards 0 V and is pulled towards the control node.
    const auto newRelease = (releaseCoupling * gap - releaseCoefficient * release) + release;
    // The diode current drives this node down. It has no leak of its own, so it recovers through
    // the release node.
    const auto newControl =
        std::max (detectorFloorVolts, (-attackCoefficient * diodeCurrent - controlCoupling * gap) + control);

    releaseNode[channel] = std::max (detectorFloorVolts, newRelease);
    controlNode[channel].store (newControl, std::memory_order_relaxed);
    return newControl;
}

void KV3FennDsp::runFeedbackLoop (int numFrames) noexcept
{
    const auto channels = numChannels();
    const auto shareOfMean = 1.0 / channels;
    PerChannel<double> controlVoltage;

    for (int n = 0; n < numFrames; ++n)
    {
        const auto& controls = chunk.controls[n];

        for (int i = n * oversamplingFactor; i < (n + 1) * oversamplingFactor; ++i)
        {
            // The detector hears this sub-sample through the gain that the last one left.
            auto mean = 0.0;

            for (int channel = 0; channel < channels; ++channel)
            {
                const auto cellOutput = chunk.subSamples[channel][i] * channelGain[channel];
                controlVoltage[channel] =
                    detect (channel, cellOutput, controls[ratioFactor]) * controlScale + controls[gainOffset];
                mean += controlVoltage[channel] * shareOfMean;
            }

            // A second loop, because the mean needs the new voltage of each channel. Fully linked,
            // nodes at -1 V and -3 V both act as -2 V.
            for (int channel = 0; channel < channels; ++channel)
            {
                const auto linked = crossfade (controlVoltage[channel], mean, controls[linkAmount]);
                channelGain[channel] = std::exp (linked * gainExponentScale);

                auto& sample = chunk.subSamples[channel][i];
                // With Limit off the sample skips the cell's gain, while the detector goes on
                // working. The output gain lies outside the loop, so it does not change the
                // compression.
                sample = crossfade (sample, channelGain[channel] * sample, controls[limitMix]) * controls[outputGain];
            }
        }
    }
}

void KV3FennDsp::saturate (int numFrames) noexcept
{
    const auto p = saturationPolynomial;
    const auto low = clipLow, high = clipHigh;

    for (int channel = 0; channel < numChannels(); ++channel)
    {
        for (int i = 0; i < numFrames * oversamplingFactor; ++i)
        {
            auto& sample = chunk.subSamples[channel][i];
            const auto x = std::min (std::max (sample, low), high);
            const auto x2 = x * x, x3 = x * x2, x4 = x * x3, x5 = x * x4;
            sample = p[0] + p[1] * x + p[2] * x2 + p[3] * x3 + p[4] * x4 + p[5] * x5;
        }
    }
}

void KV3FennDsp::decimate (int numFrames) noexcept
{
    const auto numTaps = filterSpan * oversamplingFactor + 1;

    for (int channel = 0; channel < numChannels(); channel += 2)
    {
        const auto* input = loadPair (*downsamplingBuffer, channel, chunk.subSamples, numFrames * oversamplingFactor);
        const std::array outputs { chunk.wet[channel].data(), chunk.wet[channel + 1].data() };
        // Output n is centred 64 sub-samples back at a factor of 4, which is 16 frames. The
        // interpolation adds the other 16.
        PairFilter { downsamplingTaps.data(), numTaps, input, oversamplingFactor, outputs, 1 }.run (numFrames);
    }
}

void KV3FennDsp::blockDc (int numFrames) noexcept
{
    for (int channel = 0; channel < numChannels(); ++channel)
    {
        auto state = dcState[channel];

        for (int n = 0; n < numFrames; ++n)
        {
            auto& sample = chunk.wet[channel][n];
            const auto input = sample / inputScale;
            // The output must come before the state, which feeds on it. A constant input x settles
            // with the state at dcB1 * x, which cancels dcB0 * x.
            sample = dcB0 * input + state;
            state = dcB1 * input - dcA1 * sample;

            // This state feeds itself, so one bad sample would otherwise stay in it for good.
            if (! std::isfinite (state))
                state = 0.0;
        }

        dcState[channel] = state;
    }
}

template <typename Sample>
void KV3FennDsp::mixOutput (int numFrames, Sample* const* outputs, int start) const noexcept
{
    for (int channel = 0; channel < numChannels(); ++channel)
    {
        for (int n = 0; n < numFrames; ++n)
        {
            // Both sides are equally late, so the fade between them does not comb.
            const auto mixed = crossfade (chunk.dry[channel][n], chunk.wet[channel][n], chunk.controls[n][powerMix]);
            outputs[channel][start + n] = static_cast<Sample> (mixed);
        }
    }
}

template <typename Sample>
void KV3FennDsp::delayOnly (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept
{
    // Shares the dry ring with process(), so the dry signal runs on without a gap when bypass
    // switches. Filters, nodes and smoothed controls stand still meanwhile.
    for (int channel = 0; channel < dryBuffer->numChannels; ++channel)
        for (int n = 0; n < numSamples; ++n)
            outputs[channel][n] = static_cast<Sample> (dryBuffer->delay (channel, inputs[channel][n]));
}

void KV3FennDsp::process (int numSamples, const float* const* inputs, float* const* outputs) noexcept
{
    processInChunks (numSamples, inputs, outputs);
}

void KV3FennDsp::process (int numSamples, const double* const* inputs, double* const* outputs) noexcept
{
    processInChunks (numSamples, inputs, outputs);
}

void KV3FennDsp::processBypassed (int numSamples, const float* const* inputs, float* const* outputs) noexcept
{
    delayOnly (numSamples, inputs, outputs);
}

void KV3FennDsp::processBypassed (int numSamples, const double* const* inputs, double* const* outputs) noexcept
{
    delayOnly (numSamples, inputs, outputs);
}

} // namespace QLA
