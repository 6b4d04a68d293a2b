/*
 * Turns saved bytes back into a ValueTree, and completes such a tree before it replaces the live
 * state. Reading checks the header, limits the text to the bytes present, and parses it only once
 * isSafeXml() accepts it; a failure at any of these steps gives an invalid tree. Completing takes
 * present values from the live parameters, so it has to happen before the replacement.
 */
#include "StateChunk.h"

#include "SafeXml.h"

#include <cmath>
#include <map>

namespace QLA
{

namespace
{
constexpr juce::uint32 chunkMagic = 0x21324356;
constexpr int headerSize = 8; // the magic and the text's length

/** Unlike ValueTree::fromXml(), this leaves "base64:" attributes as text: decoding one allocates whatever size the
    attribute claims to have.
*/
juce::ValueTree toValueTree (const juce::XmlElement& element)
{
    juce::ValueTree tree (element.getTagName());

    // If an attribute name occurs twice, the first value stays.
    for (int i = 0, count = element.getNumAttributes(); i < count; ++i)
        if (const juce::Identifier name (element.getAttributeName (i)); ! tree.hasProperty (name))
            tree.setProperty (name, element.getAttributeValue (i), nullptr);

    // This recurses as deep as the elements nest, which isSafeXml() has limited beforehand.
    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (toValueTree (*child), nullptr);

    return tree;
}
} // namespace

juce::ValueTree readStateChunk (const void* data, int sizeInBytes)
{
    const auto* bytes = static_cast<const char*> (data);

    // The size is tested first, so that the magic and the length are read only from data that
    // holds them.
    if (sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (bytes) != chunkMagic)
        return {};

    // A length beyond the range of int turns negative and is clamped to 0. A chunk of 100 bytes
    // that claims 500 yields the 92 behind the header.
    const auto claimedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));
    const std::string_view text (bytes + headerSize, std::clamp (claimedLength, 0, sizeInBytes - headerSize));
    const auto xmlText = text.substr (0, text.find ('\0'));

    if (! isSafeXml (xmlText))
        return {};

    const auto xml = juce::parseXML (juce::String::fromUTF8 (xmlText.data(), static_cast<int> (xmlText.size())));
    return xml != nullptr ? toValueTree (*xml) : juce::ValueTree();
}

void giveEveryParameterAValue (juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier entryType ("PARAM"), idKey ("id"), valueKey ("value");
    std::map<juce::String, float> missing;

    for (const auto* parameter : parameters.processor.getParameters())
    {
        const auto& id = static_cast<const juce::RangedAudioParameter*> (parameter)->paramID;
        // The raw value is on the parameter's own scale, as the entries' values are, hence also
        // the conversion of the default below.
        missing[id] = *parameters.getRawParameterValue (id);
    }

    for (auto entry : state)
    {
        // Entries with an unknown id stay as they are.
        if (const auto* parameter = parameters.getParameter (entry[idKey].toString()))
        {
            missing.erase (parameter->paramID);

            if (! entry.hasProperty (valueKey))
                entry.setProperty (valueKey, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
            else if (std::isnan (static_cast<double> (entry[valueKey])))
                entry.setProperty (valueKey, 0.0, nullptr);
        }
    }

    // Appending waits until the loop over the tree's children is done.
    for (const auto& [id, value] : missing)
        state.appendChild ({ entryType, { { idKey, id }, { valueKey, value } } }, nullptr);
}

} // namespace QLA
