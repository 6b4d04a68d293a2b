#pragma once

#include "KV3FennDsp.h"

namespace QLA
{

/** The signal path written out sample by sample, with no shortcut. It is the yardstick for KV3FennDsp's staged
    path: the tests ask for the same bits, and the benchmark for a better time. 64-bit samples only.
*/
class PlainDsp final : public KV3FennDsp
{
public:
    using KV3FennDsp::process;
    void process (int numSamples, const double* const* inputs, double* const* outputs) noexcept override;

private:
    double detectorStep (int channel, double subSample) noexcept;
    double gainCellStep (int channel, double subSample, double controlVoltage) noexcept;
};

} // namespace QLA
