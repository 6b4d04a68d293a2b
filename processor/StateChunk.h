#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QLA
{

/** The tree in a chunk that copyXmlToBinary() wrote, or an invalid tree. The data may be anything at all. */
juce::ValueTree readStateChunk (const void* data, int sizeInBytes);

/** Readies a tree for replaceState(), which would reset a parameter that the tree lacks, and let NaN in.

    A parameter without an entry gains one with its present value; an entry without a value gets the default; and a
    value that is not a number becomes 0.
*/
void giveEveryParameterAValue (juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters);

} // namespace QLA
