#pragma once

#include <string>
#include <string_view>

// All text in the program is UTF-8. What cannot be converted becomes U+FFFD; a byte-order mark is
// converted like any other character. Throws std::system_error if the system lacks a converter.
namespace platform {

enum class TextEncoding { Utf8, Utf7, Utf16Little, Utf16Big, Utf32Little, Utf32Big };

/// The UTF-8 text that `bytes` stand for.
std::string decodeText(std::string_view bytes, TextEncoding encoding);

std::u16string toUtf16(std::string_view text);
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u32string_view characters);

/// The other case of a letter, by Unicode's one-to-one mapping; any other character unchanged.
char32_t toLowerCase(char32_t character);
char32_t toUpperCase(char32_t character);

} // namespace platform
