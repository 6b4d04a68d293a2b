#pragma once

#include <string_view>

namespace QLA
{

/** Whether JUCE's XML parser can be trusted with this text.

    That parser recurses without a limit, expands entities into further elements, and runs off the end of a broken
    character or reference. So this asks for sound UTF-8, ordinary depth, and only XML's built-in references. The rest
    of the syntax is the parser's to judge.
*/
bool isSafeXml (std::string_view text);

} // namespace QLA
