#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Views that they return point into the text they were given.
namespace Utilities {

/// Without Unicode white space at either end. A byte-order mark is not white space.
std::string_view trim(std::string_view text);

/// The parts between the delimiters, empty ones included. An empty delimiter gives the whole text.
std::vector<std::string_view> split(std::string_view text, std::string_view delimiter);
/// As `split`, with every part trimmed.
std::vector<std::string> splitTrimmed(std::string_view text, std::string_view delimiter);

/// Scans from the left, and not what it has put in.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The first `count` characters, or the whole text if it has fewer.
std::string_view firstCharacters(std::string_view text, std::size_t count);

std::string_view withoutByteOrderMark(std::string_view text);

/// A decimal integer of 32 bits, optionally signed and amid white space. Throws std::invalid_argument
/// for anything else.
int parseInt(std::string_view text);
/// As `parseInt`, for a finite number with "." as its decimal point and an optional exponent.
float parseFloat(std::string_view text);

/// Puts `arguments[n]` in the place of "{n}", or of "{n,width}" padded with spaces (on the right for a
/// negative width); "{{" and "}}" stand for braces. Throws std::invalid_argument for a malformed pattern
/// or a missing argument.
std::string formatComposite(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace Utilities
