#pragma once

#include <array>

namespace QLA
{

constexpr int maxOversamplingFactor = 4;

/** Each resampling filter spans this many host-rate samples, and delays by half of them. */
constexpr int filterSpan = 32;

/** Indexed [phase][tap]. */
using UpsamplingTaps = std::array<std::array<double, filterSpan + 1>, maxOversamplingFactor>;
using DownsamplingTaps = std::array<double, filterSpan * maxOversamplingFactor + 1>;

struct DcBlockerCoefficients
{
    double b0, b1, a1;
};

/** 4, 2 or 1: whatever brings the common rates to 176.4 or 192 kHz. */
int chooseOversamplingFactor (double sampleRate) noexcept;

UpsamplingTaps designUpsamplingTaps (int factor) noexcept;
DownsamplingTaps designDownsamplingTaps (int factor) noexcept;
DcBlockerCoefficients designDcBlocker (double sampleRate) noexcept;

/** The share of the remaining distance that an RC stage covers in one step. */
double onePoleCoefficient (double timeConstantSeconds, double rate) noexcept;

} // namespace QLA
