// Preparation, controls and meters. The audio itself runs through SignalPath.cpp.

#include "KV3FennDsp.h"

#include "ControlMapping.h"

#include <algorithm>
#include <cmath>

namespace QLA
{

namespace
{
constexpr double smoothingSeconds = 0.05;
constexpr double couplingSeconds = 68000.0 * 1.0e-6; // 68 kilohms between the two 1 uF nodes

double meterPositionFor (double nodeVolts) noexcept
{
    // Three equal stretches of the scale, between 17.7, 8.9, 5.9 and 3 dB of reduction.
    constexpr std::array<double, 4> volts { -3.2812, -1.6406, -1.0938, -0.5469 };
    constexpr double third = 1.0 / 3.0;

    if (nodeVolts <= volts[0])
        return 0.0;

    // Picks the stretch and interpolates in it: -2.4609 V lies halfway along the first, which
    // gives 0.5 / 3, about 0.167.
    for (int i = 0; i < 3; ++i)
        if (nodeVolts < volts[i + 1])
            return (nodeVolts - volts[i]) * (third / (volts[i + 1] - volts[i])) + i * third;

    return 1.0;
}
} // namespace

KV3FennDsp::KV3FennDsp()
{
    // Each resampling filter delays by half its span, so the two together delay by one whole span.
    latencySamples = filterSpan;
    channelGain.fill (1.0);
}

// Processing covers channels that have both an input and an output: one input and two outputs give
// one channel. The counts are atomic because the meters read them from other threads.
int KV3FennDsp::numChannels() const noexcept
{
    return std::min (numInputChannels.load (std::memory_order_relaxed),
                     numOutputChannels.load (std::memory_order_relaxed));
}

void KV3FennDsp::prepare (double newSampleRate, int newBlockSize, int numInputs, int numOutputs)
{
    // Clamping comes before the comparison, so a change from 9 to 10 channels counts as no change.
    numInputs = std::clamp (numInputs, 0, maxChannels);
    numOutputs = std::clamp (numOutputs, 0, maxChannels);

    if (newSampleRate != sampleRate || newBlockSize != blockSize || numInputs != numInputChannels
        || numOutputs != numOutputChannels)
    {
        // Stored first, because redesign() sizes the rings and filters from the rate and the
        // channel counts.
        blockSize = newBlockSize;
        sampleRate = newSampleRate;
        numInputChannels.store (numInputs, std::memory_order_relaxed);
        numOutputChannels.store (numOutputs, std::memory_order_relaxed);
        redesign();
    }

    clearState();
}

void KV3FennDsp::redesign()
{
    smoothingCoefficient = onePoleCoefficient (smoothingSeconds, sampleRate);

    oversamplingFactor = chooseOversamplingFactor (sampleRate);
    upsamplingTaps = designUpsamplingTaps (oversamplingFactor);
    downsamplingTaps = designDownsamplingTaps (oversamplingFactor);

    // These two rings hold as many values as their filters have taps; the dry ring's length is the
    // delay itself.
    DelayBuffer::resize (upsamplingBuffer, numInputChannels, filterSpan + 1);
    DelayBuffer::resize (downsamplingBuffer, numChannels(), filterSpan * oversamplingFactor + 1);
    DelayBuffer::resize (dryBuffer, numChannels(), latencySamples);

    chebyshevToPowerSeries (saturationDegree, saturationPolynomial.data());
    findClipLimits (saturationDegree, saturationPolynomial.data(), clipLow, clipHigh);

    const auto dcBlocker = designDcBlocker (sampleRate);
    dcB0 = dcBlocker.b0;
    dcB1 = dcBlocker.b1;
    dcA1 = dcBlocker.a1;

    powerOn.store (true, std::memory_order_relaxed);
    controlTarget = defaultControls;
    attackValue = releaseValue = defaultTimeValue;
    // Comes last, since it reads the factor, the rate and both time values.
    updateDetectorCoefficients();
}

void KV3FennDsp::clearState() noexcept
{
    // Jumps to the targets, so that a restart does not glide in from old settings.
    controlCurrent = controlTarget;

    upsamplingBuffer->clear();
    downsamplingBuffer->clear();
    dryBuffer->clear();

    dcState.fill (0.0);
    releaseNode.fill (0.0);

    for (auto& node : controlNode)
        node.store (0.0, std::memory_order_relaxed);

    std::fill_n (channelGain.begin(), numChannels(), 1.0);
}

void KV3FennDsp::setParameter (ParameterIndex index, float value) noexcept
{
    // A NaN target would enter the smoothed controls and stay there, because each step starts from
    // the last value.
    if (std::isnan (value))
        return;

    const auto isOn = value > 0.5f;

    switch (index)
    {
        case Parameters::power:
            // The flag serves the meters at once, while the mix glides in the audio path.
            powerOn.store (isOn, std::memory_order_relaxed);
            controlTarget[powerMix] = isOn ? 1.0 : 0.0;
            break;
        case Parameters::limit:
            controlTarget[limitMix] = isOn ? 1.0 : 0.0;
            break;
        case Parameters::link:
            controlTarget[linkAmount] = isOn ? 1.0 : 0.0;
            break;
        case Parameters::gain:
            controlTarget[gainOffset] = gainOffsetFor (value);
            break;
        case Parameters::ratio:
            controlTarget[ratioFactor] = ratioFactorFor (value);
            break;
        case Parameters::attack:
            // The two time controls skip the smoothing and act from the next sub-sample processed.
            attackValue = value;
            updateDetectorCoefficients();
            break;
        case Parameters::release:
            releaseValue = value;
            updateDetectorCoefficients();
            break;
        case Parameters::output:
            controlTarget[outputGain] = outputGainFor (value);
            break;
        default:
            break;
    }
}

void KV3FennDsp::updateDetectorCoefficients() noexcept
{
    // The detector steps once per sub-sample. At 48 kHz the rate is 192 kHz, where Release at 0.5
    // means 0.6 s and a coefficient of about 8.7e-6.
    const auto rate = oversamplingFactor * sampleRate;

    releaseCoefficient = onePoleCoefficient (releaseSecondsFor (releaseValue), rate);
    attackCoefficient = onePoleCoefficient (attackSecondsFor (attackValue), rate);
    releaseCoupling = controlCoupling = onePoleCoefficient (couplingSeconds, rate);
}

double KV3FennDsp::getMeterValue (MeterId id) const noexcept
{
    if (! powerOn.load (std::memory_order_relaxed))
        return 1.0;

    // The lower voltage means more reduction. Nodes past the second are not looked at, and mono
    // reads node 0 twice.
    const auto volts = std::min (controlNode[0].load (std::memory_order_relaxed),
                                 controlNode[numChannels() >= 2 ? 1 : 0].load (std::memory_order_relaxed));

    switch (id)
    {
        case Meters::gainReduction:
            return static_cast<float> (meterPositionFor (volts));
        case Meters::detectorGain:
            // Leaves out the Gain offset and the linking: -1 V gives about 0.54.
            return static_cast<float> (std::exp (volts * (gainExponentScale * controlScale)));
        default:
            return 0.0;
    }
}

double KV3FennDsp::getOutputValue (OutputIndex index) const noexcept
{
    // Without power the meter reads 1, so this falls to 0.
    return index == Outputs::gainReduction ? 1.0 - getMeterValue (Meters::gainReduction) : 0.0;
}

} // namespace QLA
