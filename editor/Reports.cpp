/*
 * Builds two plain texts, one from values that the processor stored and one from the editor's
 * widgets, and keeps no state between calls.
 */
#include "Reports.h"

#include "BaseEditor.h"
#include "Product.h"

namespace QLA
{

juce::String pluginInfoText (const BaseProcessor& processor)
{
    using System = juce::SystemStats;
    juce::String text;

    text << "Plugin: " << Product::name << "\n";
    text << "Version: " << Product::versionAndBuild << "\n";
    text << "Format: " << juce::AudioProcessor::getWrapperTypeDescription (processor.wrapperType) << "\n\n";
    text << "OS: " << System::getOperatingSystemName();
    text << " (" << System::getCpuModel() << " " << System::getCpuVendor() << ")\n\n";
    text << "Host: " << juce::PluginHostType().getHostDescription() << "\n\n";
    // prepareToPlay stores these values, so a stereo set-up reads "2-2". The cast below drops any
    // fraction of the sample rate.
    text << "Channel Config: " << processor.lastNumInputs.load() << "-" << processor.lastNumOutputs.load() << "\n";
    text << "Blocksize: " << processor.lastBlockSize.load() << " Samples\n";
    text << "Samplerate: " << static_cast<int> (processor.lastSampleRate.load()) << " Hz";

    return text;
}

juce::String presetText (const BaseEditor& editor)
{
    constexpr auto lineEnd = "\r\n";
    juce::String text;

    text << "Preset for " << Product::name << lineEnd << lineEnd;

    for (const auto* knob : editor.knobs)
        text << knob->getComponentID() << ": " << juce::String (knob->getValue()) << lineEnd;

    for (const auto* toggle : editor.toggles)
    {
        const auto id = toggle->getComponentID();
        // The widget's component ID doubles as the parameter's ID. An unknown ID or another type
        // of parameter gives null, and the line then ends after the index.
        const auto* parameter =
            dynamic_cast<juce::AudioParameterChoice*> (editor.baseProcessor.parameters.getParameter (id));
        // The state serves as an index into the choices, so "Off" has to come first and "On"
        // second. A toggle that is on ends its line with "1 On".
        const auto index = toggle->getToggleState() ? 1 : 0;

        text << id << ": " << index << " " << (parameter != nullptr ? parameter->choices[index] : "") << lineEnd;
    }

    return text;
}

} // namespace QLA
