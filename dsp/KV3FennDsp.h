#pragma once

#include "BaseDsp.h"
#include "DelayBuffer.h"
#include "FilterDesign.h"
#include "SaturationCurve.h"

#include <array>
#include <atomic>
#include <memory>

namespace QLA
{

/** The feedback compressor. BaseDsp says which thread calls what.

    The sound is fixed to the last bit: keep the order of every sum and product. Channels beyond maxChannels are
    left alone.
*/
class KV3FennDsp : public BaseDsp
{
public:
    static constexpr int maxChannels = 8;

    KV3FennDsp();

    /** Always silences the running state. Any changed argument also returns the controls to their defaults. */
    void prepare (double newSampleRate, int newBlockSize, int numInputs, int numOutputs) override;
    void setParameter (ParameterIndex index, float value) noexcept override;

    void process (int numSamples, const float* const* inputs, float* const* outputs) noexcept override;
    void process (int numSamples, const double* const* inputs, double* const* outputs) noexcept override;
    void processBypassed (int numSamples, const float* const* inputs, float* const* outputs) noexcept override;
    void processBypassed (int numSamples, const double* const* inputs, double* const* outputs) noexcept override;

    double getMeterValue (MeterId id) const noexcept override;
    double getOutputValue (OutputIndex index) const noexcept override;

protected:
    enum Control
    {
        powerMix,
        limitMix,
        gainOffset,
        ratioFactor,
        outputGain,
        linkAmount
    };

    static constexpr std::size_t numSmoothed = 6;
    using Controls = std::array<double, numSmoothed>;

    template <typename Value>
    using PerChannel = std::array<Value, maxChannels>;

    // The switches on, Gain at 0.5, Ratio at 0 and Output at 0.611: what untouched parameters would send.
    static constexpr Controls defaultControls { 1.0, 1.0, 0.0, 0.9092723643621847, 1.0249107415314254, 1.0 };
    static constexpr float defaultTimeValue = 0.5f;

    static constexpr double inputScale = 1.260419164186; // the circuit's volts at digital full scale
    static constexpr double detectorFloorVolts = -15.0;  // the negative supply rail

    int numChannels() const noexcept;

    // A block goes through these stages in chunks, each stage leaving its result in `chunk` for the next.
    void smoothControls (int numFrames) noexcept;
    void interpolate (int numFrames) noexcept;
    void runFeedbackLoop (int numFrames) noexcept;
    void saturate (int numFrames) noexcept;
    void decimate (int numFrames) noexcept;
    void blockDc (int numFrames) noexcept;

    int blockSize = 0;
    double sampleRate = 0.0;
    std::atomic<int> numInputChannels { 0 }, numOutputChannels { 0 };

    std::atomic<bool> powerOn { true };
    float attackValue = defaultTimeValue, releaseValue = defaultTimeValue;
    double smoothingCoefficient = 0.0;
    Controls controlCurrent = defaultControls, controlTarget = defaultControls;

    int oversamplingFactor = 0;
    UpsamplingTaps upsamplingTaps {};
    DownsamplingTaps downsamplingTaps {};
    std::unique_ptr<DelayBuffer> upsamplingBuffer = std::make_unique<DelayBuffer>();
    std::unique_ptr<DelayBuffer> downsamplingBuffer = std::make_unique<DelayBuffer>();
    std::unique_ptr<DelayBuffer> dryBuffer = std::make_unique<DelayBuffer>();

    // The detector: a full-wave rectifier and summing stage, then a diode that charges two coupled capacitors.
    static constexpr double rectifierGain = -2.0134228187919465; // -3 / 1.49
    static constexpr double summingGain = 4.7;
    static constexpr double referenceGain = 1.0, referenceLevel = 7.0;
    static constexpr double diodeScale = 0.196, diodeSlope = 5.0, diodeThreshold = 0.7;
    PerChannel<double> releaseNode {};
    PerChannel<std::atomic<double>> controlNode {}; // the meters read it
    double releaseCoefficient = 1.0, releaseCoupling = 1.0, attackCoefficient = 1.0, controlCoupling = 1.0;

    // The gain cell moves 5.4 dB for each volt on the control node.
    static constexpr double controlScale = 0.016015530211113807;   // 66 / 4121
    static constexpr double gainExponentScale = 38.80325401068497; // 1 / the thermal voltage
    PerChannel<double> channelGain {};

    std::array<double, saturationDegree + 1> saturationPolynomial {};
    double clipLow = 0.0, clipHigh = 0.0;

    PerChannel<double> dcState {};
    double dcB0 = 0.0, dcB1 = 0.0, dcA1 = 0.0;

    static constexpr int chunkFrames = 32;
    using Rows = PerChannel<std::array<double, chunkFrames * maxOversamplingFactor>>;

    /** Scratch: nothing in it outlasts the chunk. */
    struct Chunk
    {
        std::array<Controls, chunkFrames> controls;
        Rows dry, wet, subSamples;
        alignas (64) std::array<double, 2 * (filterSpan + chunkFrames) * maxOversamplingFactor> filterInput;
    } chunk {};

private:
    void redesign();
    void clearState() noexcept;
    void updateDetectorCoefficients() noexcept;

    template <typename Sample>
    void processInChunks (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept;
    template <typename Sample>
    void takeInput (int numFrames, const Sample* const* inputs, int start) noexcept;
    template <typename Sample>
    void mixOutput (int numFrames, Sample* const* outputs, int start) const noexcept;
    template <typename Sample>
    void delayOnly (int numSamples, const Sample* const* inputs, Sample* const* outputs) noexcept;

    double detect (int channel, double cellOutput, double ratio) noexcept;
    const double* loadPair (DelayBuffer& ring, int first, const Rows& values, int count) noexcept;
};

} // namespace QLA
