/*
 * Turns the host rate into the numbers the audio path runs on: an oversampling factor, the taps of
 * the two resampling filters, and the coefficients of the DC blocker and of one-pole stages. The
 * factor comes first, because both tap designs need it and sample the same prototype, once split
 * into phases and once whole. Nothing here keeps state, so equal arguments give equal results.
 */
#include "FilterDesign.h"

#include <cmath>
#include <limits>

namespace QLA
{

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double oversampledCutoff = 2.9845130209103035; // 95% of the host rate's Nyquist, in radians

/** The windowed-sinc low-pass that both resampling filters are cut from. */
class Prototype
{
public:
    // Without oversampling the cutoff sits on Nyquist, which leaves a pure delay.
    explicit Prototype (int factor) noexcept
        : order (filterSpan * factor), cutoff (factor == 1 ? pi : oversampledCutoff / factor)
    {
    }

    double tap (int position, double gain) const noexcept { return (sinc (position) * gain) * window (position); }

    const int order;
    const double cutoff; // radians per oversampled sample

private:
    double sinc (int position) const noexcept
    {
        const auto angle = (position - order / 2) * cutoff;
        return std::abs (angle) > std::numeric_limits<double>::epsilon() ? std::sin (angle) / angle : 1.0;
    }

    double chebyshev (double z) const noexcept
    {
        // The logarithm form holds for z of 1 or more. A z below -1 does not occur, as the
        // window's angles stay under a quarter turn.
        return std::abs (z) <= 1.0 ? std::cos (order * std::acos (z))
                                   : std::cosh (order * std::log (z + std::sqrt (z * z - 1.0)));
    }

    /** Dolph-Chebyshev, with side lobes at -72 dB and a peak of 1. */
    double window (int position) const noexcept
    {
        constexpr double acoshOfAttenuation = 8.982453499564576;
        constexpr double twiceSideLobeLevel = 0.0005023772863019159;

        // Phases above 0 ask for one tap past the end: with a factor of 4, phase 1 and i = 32 give
        // position 129, beyond the order of 128.
        if (position > order)
            return 0.0;

        const auto numTaps = order + 1;
        const auto z0 = std::cosh (acoshOfAttenuation / order);
        const auto angle = (position - order / 2) * 2.0 * pi;
        double sum = 0.0, sumAtCentre = 0.0;

        for (int k = 1; k <= order / 2; ++k)
        {
            const auto term = chebyshev (std::cos (k * pi / numTaps) * z0);
            sum += term * std::cos (k * angle / numTaps);
            sumAtCentre += term;
        }

        // The sum covers half of the symmetric spectrum, hence the doubled level; the 1 stands for
        // k = 0.
        return (1.0 + twiceSideLobeLevel * sum) / (1.0 + twiceSideLobeLevel * sumAtCentre);
    }
};
} // namespace

int chooseOversamplingFactor (double sampleRate) noexcept
{
    return sampleRate < 50000.0 ? 4 : sampleRate < 100000.0 ? 2 : 1;
}

UpsamplingTaps designUpsamplingTaps (int factor) noexcept
{
    const Prototype prototype (factor);
    // With a factor of 4 this is 0.95, the centre tap of phase 0.
    const auto gain = (factor * prototype.cutoff) / pi; // makes up for the inserted zeros
    UpsamplingTaps taps {};

    for (int phase = 0; phase < factor; ++phase)
        for (int i = 0; i <= filterSpan; ++i)
            taps[phase][i] = prototype.tap (i * factor + phase, gain);

    return taps;
}

DownsamplingTaps designDownsamplingTaps (int factor) noexcept
{
    const Prototype prototype (factor);
    DownsamplingTaps taps {};

    for (int i = 0; i <= prototype.order; ++i)
        taps[i] = prototype.tap (i, prototype.cutoff / pi);

    return taps;
}

DcBlockerCoefficients designDcBlocker (double sampleRate) noexcept
{
    // The output's coupling capacitor: a time constant of 0.1551 s.
    constexpr double cornerHz = 1.026144056040589;
    constexpr double cornerRadiansPerSecond = 6.447453255963895;

    const auto highestCornerHz = 0.995 * sampleRate * 0.5;
    const auto omega = (cornerHz < highestCornerHz ? cornerRadiansPerSecond : 2.0 * pi * highestCornerHz) / sampleRate;
    const auto c = std::cos (omega), s = std::sin (omega);
    const auto norm = (s + 1.0) + c;

    // b1 is exactly -b0, so a constant input settles to zero.
    return { (c + 1.0) / norm, (-1.0 - c) / norm, ((s - 1.0) - c) / norm };
}

double onePoleCoefficient (double timeConstantSeconds, double rate) noexcept
{
    // For 0.05 s at 48 kHz this is about 1 / 2400.
    return 1.0 - std::exp (-1.0 / (timeConstantSeconds * rate));
}

} // namespace QLA
