/*
 * Listens to a processor and adds one word to a list for each parameter change, gesture start and
 * gesture end, in the order they arrive.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QLA
{

/** What a host would hear from a processor, as text: "[Gain Gain=0.6 Gain]" is one complete gesture. */
class HostRecord final : private juce::AudioProcessorListener
{
public:
    explicit HostRecord (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostRecord() override { processor.removeListener (this); }

    // Empties the list as it reads, so each call returns only what was heard since the last one.
    std::string take() { return std::exchange (words, {}).joinIntoString (" ").toStdString(); }

private:
    using Processor = juce::AudioProcessor;

    juce::String nameOf (int index) const { return processor.getParameters()[index]->getName (32); }

    void audioProcessorParameterChanged (Processor*, int index, float value) override
    {
        words.add (nameOf (index) + "=" + juce::String (value));
    }

    void audioProcessorParameterChangeGestureBegin (Processor*, int index) override
    {
        words.add ("[" + nameOf (index));
    }
    void audioProcessorParameterChangeGestureEnd (Processor*, int index) override { words.add (nameOf (index) + "]"); }
    void audioProcessorChanged (Processor*, const ChangeDetails&) override {}

    // Must outlive this object, whose destructor unregisters from it.
    Processor& processor;
    juce::StringArray words;
};

} // namespace QLA
