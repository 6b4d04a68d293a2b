#pragma once

#include <juce_core/juce_core.h>

// The texts that the menu's commands show or write.

namespace QLA
{

class BaseEditor;
class BaseProcessor;

/** The plug-in, the system, the host, and what the host last prepared for. */
juce::String pluginInfoText (const BaseProcessor&);

/** The controls as the editor shows them, for a person to read. Nothing reads it back. */
juce::String presetText (const BaseEditor&);

} // namespace QLA
