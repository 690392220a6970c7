#pragma once

// Texts of the model file are single-byte Windows-1252 ("ANSI") characters; the model record
// holds them as UTF-8. These two functions convert between the two.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvo {

// Decodes Windows-1252 bytes to UTF-8. The five byte values the code page leaves undefined
// become the control characters of the same number, so that no byte is lost.
std::string ansiToUtf8(std::span<const std::uint8_t> ansi);

// Encodes UTF-8 text to Windows-1252 bytes; a character the code page cannot show, or a byte
// that is not valid UTF-8, becomes '?'.
std::string utf8ToAnsi(std::string_view utf8);

// The first `count` characters of UTF-8 text, as a fixed-length text field of the model file
// counts them (one per character, one per byte that is not valid UTF-8).
std::string firstCharacters(std::string_view utf8, std::size_t count);

} // namespace kelvo
