/*
 * Computes one frame at a time, using the state and coefficients inherited from KV3FennDsp. The
 * controls glide, each channel is delayed for the dry path and upsampled, the sub-samples pass
 * through detector and gain cell, and the result is filtered down and mixed with the dry signal.
 * gainCellStep leaves its gain in channelGain, where detectorStep finds it at the next sub-sample;
 * that is the feedback. The order of the arithmetic is part of the result, since regrouping can
 * change the last bits.
 */
#include "PlainDsp.h"

#include <cmath>

namespace QLA
{

void PlainDsp::process (int numSamples, const double* const* inputs, double* const* outputs) noexcept
{
    const auto channels = numChannels();
    const auto share = 1.0 / channels;
    const auto span = filterSpan * oversamplingFactor;
    PerChannel<double> dry, voltage;
    PerChannel<std::array<double, maxOversamplingFactor>> sub;

    for (int n = 0; n < numSamples; ++n)
    {
        for (std::size_t i = 0; i < numSmoothed; ++i)
            controlCurrent[i] = (controlTarget[i] - controlCurrent[i]) * smoothingCoefficient + controlCurrent[i];

        for (int ch = 0; ch < channels; ++ch)
        {
            dry[ch] = dryBuffer->delay (ch, inputs[ch][n]);
            upsamplingBuffer->push (ch, inputs[ch][n] * inputScale);
            const auto* newest = upsamplingBuffer->history (ch, 1);

            for (int j = 0; j < oversamplingFactor; ++j)
            {
                auto sum = 0.0;

                for (int k = 0; k <= filterSpan; ++k)
                    sum += upsamplingTaps[j][k] * newest[-k];

                sub[ch][j] = sum;
            }
        }

        // All detectors run before the first gain cell, which needs the mean of their voltages.
        // With 0.2 and 0.4 the mean is 0.3, and a link amount of 0.5 moves the 0.2 to 0.25.
        for (int j = 0; j < oversamplingFactor; ++j)
        {
            auto mean = 0.0;

            for (int ch = 0; ch < channels; ++ch)
            {
                voltage[ch] = detectorStep (ch, sub[ch][j]);
                mean = mean + voltage[ch] * share;
            }

            for (int ch = 0; ch < channels; ++ch)
                sub[ch][j] =
                    gainCellStep (ch, sub[ch][j], (mean - voltage[ch]) * controlCurrent[linkAmount] + voltage[ch]);
        }

        for (int ch = 0; ch < channels; ++ch)
        {
            // Taken before the push, so end[-1] is the last sub-sample of the previous frame. Of
            // this frame only the first one counts yet.
            const auto* end = downsamplingBuffer->history (ch, 0);
            auto sum = 0.0 + downsamplingTaps[0] * sub[ch][0];

            for (int k = 1; k <= span; ++k)
                sum += downsamplingTaps[k] * end[-k];

            for (int j = 0; j < oversamplingFactor; ++j)
                downsamplingBuffer->push (ch, sub[ch][j]);

            const auto d = sum / inputScale;
            const auto y = dcB0 * d + dcState[ch];
            const auto state = dcB1 * d - dcA1 * y;
            // Without the reset, one infinity or NaN would stay in the filter for good.
            dcState[ch] = std::isfinite (state) ? state : 0.0;
            outputs[ch][n] = (y - dry[ch]) * controlCurrent[powerMix] + dry[ch];
        }
    }
}

double PlainDsp::detectorStep (int channel, double subSample) noexcept
{
    // A NaN fails the comparison and becomes the floor too, so the nodes recover from it.
    const auto floored = [] (double volts) { return volts >= detectorFloorVolts ? volts : detectorFloorVolts; };
    const auto n1 = releaseNode[channel];
    const auto n2 = controlNode[channel].load (std::memory_order_relaxed);

    const auto v = subSample * channelGain[channel];
    const auto a = (v > 0.0 ? v : 0.0) * rectifierGain;
    const auto r = controlCurrent[ratioFactor] * n2;
    const auto q = r - ((((a - r) + (v - r)) * summingGain) + ((referenceLevel - r) * referenceGain));
    const auto x = (q - diodeThreshold) * diodeSlope;
    const auto e = std::exp (x);
    // exp overflows once x passes about 709; up there ln(1 + e^x) equals x to double precision.
    const auto i = diodeScale * (std::isinf (e) ? x : std::log (1.0 + e));
    const auto node = floored ((((-attackCoefficient) * i) - (controlCoupling * (n2 - n1))) + n2);

    releaseNode[channel] = floored (((releaseCoupling * (n2 - n1)) - (releaseCoefficient * n1)) + n1);
    controlNode[channel].store (node, std::memory_order_relaxed);
    return node * controlScale + controlCurrent[gainOffset];
}

double PlainDsp::gainCellStep (int channel, double u, double controlVoltage) noexcept
{
    const auto g = channelGain[channel] = std::exp (controlVoltage * gainExponentScale);
    const auto y = ((g * u - u) * controlCurrent[limitMix] + u) * controlCurrent[outputGain];
    const auto b = y > clipHigh ? clipHigh : y < clipLow ? clipLow : y;
    const auto b2 = b * b, b3 = b * b2, b4 = b * b3, b5 = b * b4;
    const auto& p = saturationPolynomial;

    return (((((p[0] + 0.0) + p[1] * b) + p[2] * b2) + p[3] * b3) + p[4] * b4) + p[5] * b5;
}

} // namespace QLA
