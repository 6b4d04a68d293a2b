#include "Fuzzing.h"
#include "TypedText.h"

using namespace QLA;

/** Whatever is typed for a control gives a value in its range, which has a short text. */
extern "C" int LLVMFuzzerTestOneInput (const char* data, std::size_t size)
{
    auto& processor = sharedProcessor();
    const std::string typed (data, size);
    const auto text = juce::String::fromUTF8 (typed.c_str(), readableLength (typed.c_str())); // as the wrapper does

    for (int i = Parameters::power; i <= Parameters::output; ++i)
    {
        const auto& parameter = *processor.parameters.getParameter (processor.parameterIds[i]);
        const auto value = parameter.getValueForText (text);
        require (value >= 0.0f && value <= 1.0f && parameter.getText (value, 100).length() <= 9);
    }

    return 0;
}
