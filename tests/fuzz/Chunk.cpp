#include "Chunks.h"
#include "Fuzzing.h"

using namespace QLA;

namespace
{
std::string save (juce::AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return { chunk.begin(), chunk.end() };
}

std::vector<float> restore (juce::AudioProcessor& processor, const std::string& chunk)
{
    // An exact copy, so that reading past its end is noticed.
    const std::vector<char> bytes (chunk.begin(), chunk.end());
    processor.setStateInformation (bytes.data(), static_cast<int> (bytes.size()));

    std::vector<float> values;

    for (const auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());

    return values;
}
} // namespace

/** Whatever is restored leaves every value in its range, and what is saved afterwards brings those values back. */
extern "C" int LLVMFuzzerTestOneInput (const char* data, std::size_t size)
{
    auto& processor = sharedProcessor();
    static const auto initial = save (processor);

    const std::string input (data, size);
    const auto values = restore (processor, input.rfind ("VC2!", 0) == 0 ? input : chunkOf (input));
    const auto saved = save (processor);

    restore (processor, initial);
    const auto restored = restore (processor, saved);

    for (std::size_t i = 0; i < values.size(); ++i)
        require (values[i] >= 0.0f && values[i] <= 1.0f && std::abs (restored[i] - values[i]) < 1.0e-6f);

    restore (processor, initial);
    return 0;
}
