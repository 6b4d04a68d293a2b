// JUCE spells this header with a capital, which matters on a Linux file system.
#include <dbghelp.h>
