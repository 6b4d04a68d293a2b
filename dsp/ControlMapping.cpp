#include "ControlMapping.h"

#include <algorithm>
#include <array>

namespace QLA
{

namespace
{
// The share of the track's resistance at each tenth of the travel.
constexpr std::array<double, 11> audioTaper { 0.0, 0.011, 0.035, 0.068, 0.101, 0.143, 0.258, 0.479, 0.703, 0.909, 1.0 };
constexpr double potOhms = 10000.0;
constexpr double timingCapacitorFarads = 1.0e-6;

double wiperOhms (double travel) noexcept
{
    const auto position = std::clamp (travel, 0.0, 1.0) * 10.0;
    const auto step = static_cast<int> (position);
    const auto lower = audioTaper[step], upper = audioTaper[std::min (step, 9) + 1];

    return potOhms * ((upper - lower) * (position - step) + lower);
}
} // namespace

double gainOffsetFor (float position) noexcept
{
    // A linear pot between the -7 V and +7 V rails, divided down to the gain cell's input.
    const auto wiperVolts = position * 14.0 + -7.0;
    return ((wiperVolts * 2000.0) * 33.0) / 4945200.0;
}

double ratioFactorFor (float position) noexcept
{
    // Wired backwards, in a divider with 22 ohms below it and 1000 above.
    constexpr double footOhms = 22.0, dividerOhms = 11022.0;
    return (wiperOhms (1.0 - position) + footOhms) / dividerOhms;
}

double attackSecondsFor (float position) noexcept
{
    constexpr double seriesOhms = 100.0;
    return (wiperOhms (position) + seriesOhms) * timingCapacitorFarads;
}

double releaseSecondsFor (float position) noexcept
{
    constexpr double linearPotOhms = 1000000.0, seriesOhms = 100000.0;
    return (position * linearPotOhms + seriesOhms) * timingCapacitorFarads;
}

double outputGainFor (float position) noexcept
{
    // One half of the track attenuates the signal while the other sets the amplifier's gain.
    constexpr double feedbackOhms = 10000.0, footOhms = 1000.0, sourceOhms = 3300.0;
    const auto wiper = wiperOhms (position);

    return (feedbackOhms / ((potOhms - wiper) + footOhms) + 1.0) * (wiper / (sourceOhms + wiper));
}

} // namespace QLA
