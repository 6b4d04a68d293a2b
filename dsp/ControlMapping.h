#pragma once

// What each front-panel potentiometer does to the circuit, for a normalised position.

namespace QLA
{

/** The offset on the control voltage: about 31.5 dB either way. */
double gainOffsetFor (float position) noexcept;

/** The share of the control node that returns to the detector's summing stage. Less of it gives a harder ratio. */
double ratioFactorFor (float position) noexcept;

double attackSecondsFor (float position) noexcept;
double releaseSecondsFor (float position) noexcept;

/** The linear gain ahead of the output stage. */
double outputGainFor (float position) noexcept;

} // namespace QLA
