#include "SafeXml.h"

#include <juce_core/juce_core.h>

#include <charconv>

namespace QLA
{

namespace
{
constexpr int maxDepth = 128; // our own state is two levels deep

bool consume (std::string_view& text, std::string_view prefix)
{
    if (text.substr (0, prefix.size()) != prefix)
        return false;

    text.remove_prefix (prefix.size());
    return true;
}

/** Without the terminator the text is used up. */
void skipPast (std::string_view& text, std::string_view terminator)
{
    const auto position = text.find (terminator);
    text.remove_prefix (position == text.npos ? text.size() : position + terminator.size());
}

bool isUtf8 (std::string_view text)
{
    // JUCE's own check takes any byte for a continuation byte.
    int numPending = 0;

    for (const unsigned char byte : text)
    {
        if (((byte & 0xc0) == 0x80) != (numPending > 0))
            return false;

        numPending = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : byte >= 0xc0 ? 1 : byte >= 0x80 ? numPending - 1 : 0;
    }

    return juce::CharPointer_UTF8::isValidString (text.data(), static_cast<int> (text.size()));
}

/** The text starts behind an ampersand. */
bool consumeReference (std::string_view& text)
{
    for (const auto* name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
        if (consume (text, name))
            return true;

    if (! consume (text, "#"))
        return false;

    constexpr std::size_t maxDigits = 8;
    const auto base = consume (text, "x") ? 16 : 10;
    std::uint32_t code = 0;
    const auto* end = std::from_chars (text.data(), text.data() + std::min (maxDigits, text.size()), code, base).ptr;
    text.remove_prefix (static_cast<std::size_t> (end - text.data()));

    return code > 0 && juce::CharacterFunctions::isNonSurrogateCodePoint (static_cast<juce::juce_wchar> (code))
           && consume (text, ";");
}

enum class Tag
{
    opening,
    empty,
    broken
};

/** The text starts behind a '<'. Another one inside the tag, even in quotes, could hide an element from the count. */
Tag consumeTag (std::string_view& text)
{
    for (char quote = 0; ! text.empty() && text.front() != '<';)
    {
        if (quote == 0 && consume (text, "/>"))
            return Tag::empty;

        const auto c = text.front();
        text.remove_prefix (1);

        if (quote == 0 && c == '>')
            return Tag::opening;

        if (c == '&' && ! consumeReference (text))
            break;

        if (c == quote)
            quote = 0;
        else if (quote == 0 && (c == '"' || c == '\''))
            quote = c;
    }

    return Tag::broken;
}
} // namespace

bool isSafeXml (std::string_view text)
{
    if (! isUtf8 (text))
        return false;

    for (int depth = 0; ! text.empty() && depth <= maxDepth;)
    {
        if (consume (text, "<!--"))
        {
            skipPast (text, "-->");
        }
        else if (consume (text, "<![CDATA["))
        {
            skipPast (text, "]]>");
        }
        else if (consume (text, "<?"))
        {
            skipPast (text, "?>");

            // Inside an element, the parser loops for ever on text that follows a processing instruction.
            if (depth > 0)
                return false;
        }
        else if (consume (text, "</"))
        {
            if (--depth <= 0)
                return true; // the parser stops at the root's end

            skipPast (text, ">");
        }
        else if (consume (text, "<"))
        {
            const auto isDocumentType = depth == 0 && consume (text, "!DOCTYPE");
            const auto tag = consumeTag (text);

            if (tag == Tag::broken)
                return false;

            if (tag == Tag::opening && ! isDocumentType)
                ++depth;
            else if (depth == 0 && ! isDocumentType)
                return true;
        }
        else if (! consume (text, "&"))
        {
            text.remove_prefix (1);
        }
        else if (! consumeReference (text))
        {
            return false;
        }
    }

    return false;
}

} // namespace QLA
