/*
 * Builds state chunks in memory, with a length field that may differ from the real length, and
 * long repetitive texts.
 */
#pragma once

#include <cstdint>
#include <string>

namespace QLA
{

inline std::string chunkOf (const std::string& xml, std::uint32_t claimedLength)
{
    std::string chunk = "VC2!";

    // Least significant byte first: a length of 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        chunk += static_cast<char> (claimedLength >> shift);

    return chunk + xml + '\0';
}

inline std::string chunkOf (const std::string& xml)
{
    return chunkOf (xml, static_cast<std::uint32_t> (xml.size()));
}

inline std::string repeated (const std::string& text, int count)
{
    std::string result;

    while (--count >= 0)
        result += text;

    return result;
}

} // namespace QLA
