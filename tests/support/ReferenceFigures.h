/*
 * Pairs four sets of controls with the output samples and gain reduction expected of them, one row
 * for each sample rate, and checks a rendered output against a row.
 */
#pragma once

#include "Signals.h"

#include <gtest/gtest.h>

namespace QLA
{

/** Power, Limit, Link, Gain, Ratio, Attack, Release, Output. */
using ControlValues = std::array<float, 8>;

constexpr ControlValues defaultValues { 1, 1, 1, 0.5f, 0, 0.5f, 0.5f, 0.611f };
constexpr ControlValues smashValues { 1, 1, 1, 1, 1, 0, 0.111329f, 0.285221f };

/** What an independent implementation made of the sawtooths, with the controls set after the preparation. */
struct ReferenceFigures
{
    static constexpr int numFrames = 20000;

    double sampleRate;
    ControlValues controls;
    double earlyLeft, lastLeft, lastRight, gainReduction;

    // Frame 100 shows the start, where the controls may still be gliding, and the last frame shows
    // where the state has ended up, so a small error that builds up is caught too. The output
    // needs at least 101 frames.
    void expectMetBy (const Stereo<double>& output, double reportedGainReduction) const
    {
        SCOPED_TRACE (sampleRate);
        EXPECT_NEAR (output.left[100], earlyLeft, 1.0e-11);
        EXPECT_NEAR (output.left.back(), lastLeft, 1.0e-11);
        EXPECT_NEAR (output.right.back(), lastRight, 1.0e-11);
        EXPECT_NEAR (reportedGainReduction, gainReduction, 1.0e-6);
    }
};

// Link, the third value, is 0 in this set only.
constexpr ControlValues unlinkedTightenValues { 1, 1, 0, 0.73476f, 0.333418f, 0.17951f, 0.198413f, 0.312633f };
constexpr ControlValues subtleValues { 1, 1, 1, 0.684974f, 0.259042f, 0.373092f, 0.493218f, 0.363457f };

constexpr ReferenceFigures referenceFigures[] {
    { 44100.0, defaultValues, 0.3336500566083, 0.3217873063286, 0.08521396748113, 0.0 },
    { 48000.0, smashValues, 0.3687446621447, 0.1244548930907, 0.03344123848891, 1.0 },
    { 96000.0, unlinkedTightenValues, 0.3381504834206, 0.2436837678456, 0.1378583964493, 0.5690746 },
    { 192000.0, subtleValues, 0.3335627952608, 0.3861309303309, 0.1036148571368, 0.1648683 },
};

} // namespace QLA
