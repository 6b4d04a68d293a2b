#include "KV3FennProcessor.h"

/** JUCE's wrapper calls this for each instance, and owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QLA::KV3FennProcessor();
}
