/*
 * Converts between single-byte code-page text and UTF-8. Bytes outside 0x80..0x9F map to the code
 * point of the same value, and bytes inside that range go through the table; the reverse direction
 * looks a code point up the same way. UTF-8 is written by hand and read by a strict decoder, which
 * utf8ToAnsi and firstCharacters both step through.
 */
#include "model/ansi_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kelvo {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> highControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return highControlRange[byte - 0x80];
    return byte;
}

std::optional<std::uint8_t> byteOf(char32_t codePoint)
{
    // Below 0x80, and from 0xA0 to 0xFF, the byte equals the code point. Any other code point must
    // be found in the table, and its position there gives the byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<std::uint8_t>(codePoint);
    const auto found = std::find(highControlRange.begin(), highControlRange.end(), codePoint);
    if (found == highControlRange.end())
        return std::nullopt;
    return static_cast<std::uint8_t>(0x80 + (found - highControlRange.begin()));
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Example: 0xE9 becomes 0xC3 0xA9, with the bits above the low six after the 110 marker
        // and the low six after 10.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes cover code points up to 0xFFFF.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the UTF-8 sequence starting at `pos` and moves `pos` past it; nullopt for a
// malformed sequence (then `pos` moves by one byte).
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int continuation = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence that is cut off by the end of the text is malformed.
    if (pos + continuation > text.size())
        return std::nullopt;
    for (int i = 0; i < continuation; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[pos + i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte & 0x3F);
    }
    pos += continuation;
    // The smallest bound rejects overlong forms, such as 0xC0 0x80 for zero. UTF-16 surrogates and
    // values past 0x10FFFF are rejected as well.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

std::string ansiToUtf8(std::span<const std::uint8_t> ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (const std::uint8_t byte : ansi)
        appendUtf8(out, codePointOf(byte));
    return out;
}

std::string utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = nextCodePoint(utf8, pos);
        const auto byte = c ? byteOf(*c) : std::nullopt;
        // Each step consumes at least one byte and emits exactly one, so the output is never
        // longer than the input.
        out += static_cast<char>(byte.value_or('?'));
    }
    return out;
}

std::string firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t characters = 0; characters < count && pos < utf8.size(); ++characters)
        nextCodePoint(utf8, pos);
    // pos always ends on a sequence boundary, so a valid character is never cut: for "éa" with
    // count 1, the result is the two bytes of é.
    return std::string(utf8.substr(0, pos));
}

} // namespace kelvo
