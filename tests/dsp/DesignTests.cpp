/*
 * Checks the arithmetic behind the signal processing without rendering audio: the oversampling
 * choice, filter taps, clip limits, knob mappings and the replacement of a delay ring. Filter sums
 * and clip limits get a tolerance, while the knob mappings are compared exactly, so even a tiny
 * change to a formula shows.
 */
#include "ControlMapping.h"
#include "DelayBuffer.h"
#include "FilterDesign.h"
#include "SaturationCurve.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace QLA;

TEST (FilterDesign, OversamplingStepsDownAtFiftyAndAHundredKilohertz)
{
    // The rates sit on both sides of each threshold, and the threshold itself already takes the
    // lower factor.
    for (const auto& [rate, factor] : { std::pair { 49999.0, 4 }, { 50000.0, 2 }, { 99999.0, 2 }, { 100000.0, 1 } })
        EXPECT_EQ (chooseOversamplingFactor (rate), factor) << rate;
}

TEST (FilterDesign, EveryFilterPassesDcAtUnityGain)
{
    const auto sum = [] (const auto& taps) { return std::accumulate (taps.begin(), taps.end(), 0.0); };

    for (const auto factor : { 4, 2, 1 })
    {
        EXPECT_NEAR (sum (designDownsamplingTaps (factor)), 1.0, 1.0e-3) << factor;

        // Each phase yields its own output samples, so each needs unity gain by itself; otherwise
        // a constant input would come out with a ripple.
        for (int phase = 0; phase < factor; ++phase)
            EXPECT_NEAR (sum (designUpsamplingTaps (factor)[phase]), 1.0, 1.0e-3) << factor << ", phase " << phase;
    }
}

TEST (SaturationCurve, IsClippedAtItsTurningPoints)
{
    std::array<double, saturationDegree + 1> polynomial;
    double low, high;
    chebyshevToPowerSeries (saturationDegree, polynomial.data());
    findClipLimits (saturationDegree, polynomial.data(), low, high);

    EXPECT_NEAR (low, -14.462890, 1.0e-6);
    EXPECT_NEAR (high, 14.650401, 1.0e-6);

    // In ascending powers this is x + x^3, whose slope 1 + 3x^2 never reaches 0. Without turning
    // points both limits are expected to be 0.
    const double everRising[] { 0.0, 1.0, 0.0, 1.0 };
    findClipLimits (3, everRising, low, high);
    EXPECT_EQ (std::pair (low, high), std::pair (0.0, 0.0));
}

TEST (ControlMapping, KnobsReachTheirEndsAndDefaultsExactly)
{
    EXPECT_EQ (gainOffsetFor (0.0f), -0.09342392623149721);
    EXPECT_EQ (gainOffsetFor (0.5f), 0.0);
    EXPECT_EQ (ratioFactorFor (0.0f), 0.9092723643621847);
    EXPECT_EQ (ratioFactorFor (1.0f), 0.001996007984031936);
    EXPECT_EQ (attackSecondsFor (0.5f), 0.0015299999999999997);
    EXPECT_EQ (releaseSecondsFor (0.5f), 0.6);
    // Both -1 and 2 lie outside the knob's range, so these calls pin the results for such input
    // too.
    EXPECT_EQ (outputGainFor (-1.0f), 0.0);
    EXPECT_EQ (outputGainFor (0.611f), 1.0249107415314254);
    EXPECT_EQ (outputGainFor (2.0f), 8.270676691729323);
}

TEST (DelayBuffer, ResizingKeepsOnlyTheRingThatItReplaces)
{
    auto ring = std::make_unique<DelayBuffer>();
    DelayBuffer::resize (ring, 2, 33);
    DelayBuffer::resize (ring, 1, 5);

    // Three rings have existed by now. The newest holds the one of length 33, and the initial one
    // has to be gone, or the chain would grow with every resize.
    EXPECT_EQ (ring->length, 5);
    EXPECT_EQ (ring->predecessor->length, 33);
    EXPECT_EQ (ring->predecessor->predecessor, nullptr);
}
