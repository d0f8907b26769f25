#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The text with each byte that is not UTF-8 replaced by the replacement character.
std::string validUtf8(std::string_view text);
/// The text as valid UTF-8 without line breaks and other control characters.
std::string singleLine(std::string_view text);
/// The number of code points in valid UTF-8.
int characterCount(std::string_view text);
/// At most the first `count` code points of valid UTF-8.
std::string_view firstCharacters(std::string_view text, int count);

} // namespace platform
