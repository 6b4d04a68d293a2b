/*
 * Writes text to a hidden neighbour of the target, then swaps it in once every byte is accounted
 * for, and picks the name for a file the user chose to save.
 */
#include "Files.h"

namespace QLA
{

void replaceWhole (const juce::File& file, const juce::String& text)
{
    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    const auto size = text.getNumBytesAsUTF8();

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), size))
            return;

        // Buffered bytes go out here, so a late error shows in the status below.
        stream.flush();

        if (stream.getStatus().failed())
            return;
    }

    // The stream does not count a short write as a failure.
    if (temporary.getFile().getSize() == static_cast<juce::int64> (size))
        temporary.overwriteTargetFileWithTemporary();
}

juce::File withDefaultExtension (const juce::File& chosen, const juce::String& extension)
{
    if (chosen.getFileExtension().isNotEmpty())
        return chosen;

    // "warm" becomes "warm.h", or "warm (2).h" if that exists.
    return chosen.getSiblingFile (chosen.getFileName() + extension).getNonexistentSibling();
}

} // namespace QLA
