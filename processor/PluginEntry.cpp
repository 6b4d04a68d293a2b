// Where the processor meets its editor: the one file in this folder that may include from editor/.

#include "KV3FennEditor.h"
#include "KV3FennProcessor.h"

juce::AudioProcessorEditor* QLA::KV3FennProcessor::createEditor()
{
    return new KV3FennEditor (*this);
}

/** JUCE's wrapper calls this for each instance, and owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QLA::KV3FennProcessor();
}
