#pragma once

#include <juce_core/juce_core.h>

namespace QLA
{

/** Gives the file this text as UTF-8, whole or not at all. A failure is silent, and leaves a former file as it was. */
void replaceWhole (const juce::File&, const juce::String& text);

/** Where to write what a save dialog returned. A name without an extension gains one; the dialog has not asked about
    that name, so a file that already has it is spared and the new one numbered.
*/
juce::File withDefaultExtension (const juce::File& chosen, const juce::String& extension);

} // namespace QLA
