#include "Fuzzing.h"
#include "InterfaceSettings.h"

using namespace QLA;

/** Whatever the file holds, each setting comes out as one of its options. */
extern "C" int LLVMFuzzerTestOneInput (const char* data, std::size_t size)
{
    // Decoded as a file's content is, byte-order marks and all.
    const auto file = parseSettings (juce::MemoryInputStream (data, size, false).readEntireStreamAsString());

    for (const auto* setting : { &knobModeSetting, &knobSensitivitySetting, &guiSizeSetting })
        require (setting->offers (setting->idIn (file)));

    return 0;
}
