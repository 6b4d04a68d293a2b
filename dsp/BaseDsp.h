#pragma once

#include <cstdint>

namespace QLA
{

/** Names a control inside the plug-in. The host's numbering is one higher. */
using ParameterIndex = std::int32_t;
using MeterId = std::int32_t;
using OutputIndex = std::int32_t;

namespace Parameters
{
constexpr ParameterIndex power = 0, limit = 1, link = 2, gain = 3, ratio = 4, attack = 5, release = 6, output = 7;
}

namespace Meters
{
/** The lamp row's position: 1 with little or no reduction, 0 at the strongest. */
constexpr MeterId gainReduction = 0;

/** The linear gain that the detector alone asks for, on the harder-driven channel. */
constexpr MeterId detectorGain = 1;
} // namespace Meters

namespace Outputs
{
/** 0 with no reduction, 1 at the strongest. */
constexpr OutputIndex gainReduction = 0;
} // namespace Outputs

/** The signal processing, as the processor and the editor see it.

    prepare() may allocate; it comes first, and never runs during a block. setParameter(), process() and
    processBypassed() belong to the audio thread and neither allocate nor lock. Any thread may read the meters and
    output values at any time.
*/
class BaseDsp
{
public:
    virtual ~BaseDsp() = default;

    virtual void prepare (double sampleRate, int blockSize, int numInputChannels, int numOutputChannels) = 0;

    /** Takes a normalised value. An unknown index, or a value that is not a number, changes nothing. */
    virtual void setParameter (ParameterIndex index, float value) noexcept = 0;

    /** A channel's input and output may be the same buffer. */
    virtual void process (int numSamples, const float* const* inputs, float* const* outputs) noexcept = 0;
    virtual void process (int numSamples, const double* const* inputs, double* const* outputs) noexcept = 0;

    /** Only delays the input by latencySamples, so that bypassing does not move the track in time. */
    virtual void processBypassed (int numSamples, const float* const* inputs, float* const* outputs) noexcept = 0;
    virtual void processBypassed (int numSamples, const double* const* inputs, double* const* outputs) noexcept = 0;

    virtual double getMeterValue (MeterId id) const noexcept = 0;
    virtual double getOutputValue (OutputIndex index) const noexcept = 0;

    std::int32_t latencySamples = 0;
};

} // namespace QLA
