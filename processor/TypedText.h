#pragma once

namespace QLA
{

/** How many bytes of a host's text can matter. Numbers and our special texts are all ASCII, and the encoding of
    anything else is unknown: many Windows hosts use the system's code page.
*/
inline int readableLength (const char* text) noexcept
{
    int length = 0;

    while (text != nullptr && static_cast<signed char> (text[length]) > 0)
        ++length;

    return length;
}

} // namespace QLA
