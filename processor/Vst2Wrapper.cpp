// JUCE's VST2 wrapper, with one change. It takes whatever was typed for a parameter to be UTF-8, and on other bytes
// String::fromUTF8() writes past the end of its buffer. That happens before any code of ours sees the text.

#include "TypedText.h"

#include <juce_core/juce_core.h>

#define fromUTF8(text) fromUTF8 (text, QLA::readableLength (text))

#include <juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp>
