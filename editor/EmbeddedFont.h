#pragma once

#include "Resources.h"

#include <juce_graphics/juce_graphics.h>

namespace QLA
{

/** The face of the panel's lettering, for the few texts that are not part of a picture. */
inline juce::FontOptions loadEmbeddedFont()
{
    const auto file = findResource ("source_sans_pro_otf");
    return juce::FontOptions (juce::Typeface::createSystemTypefaceFor (file.data, file.size));
}

} // namespace QLA
