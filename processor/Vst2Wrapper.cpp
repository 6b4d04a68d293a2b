// JUCE's VST2 wrapper, with two changes.

#include "TypedText.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1 // as the wrapper would have it
#include <juce_gui_basics/juce_gui_basics.h>

// It takes whatever was typed for a parameter to be UTF-8, and on other bytes String::fromUTF8() writes past the end of
// its buffer. That happens before any code of ours sees the text.
#define fromUTF8(text) fromUTF8 (text, QLA::readableLength (text))

// While any instance shows something modal, it puts off deleting a closed editor until the host's window is gone, and
// Xlib then ends the host. So it looks past the last modal component and finds none: an editor ends its own dialogs.
#define getCurrentlyModalComponent() getCurrentlyModalComponent (Component::getNumCurrentlyModalComponents())

#include <juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp>
