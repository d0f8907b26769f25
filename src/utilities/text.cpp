/*
 * Provides the text handling on which the table code rests: trimming, splitting, replacing, strict
 * number parsing and filling in patterns. split is the base of splitTrimmed, replaceAll and
 * formatItem, which count on it to return at least one part. Both number parsers share one
 * template that accepts the whole text or throws. Characters are told apart by their UTF-8 lead
 * bytes, so cuts and paddings count characters and not bytes.
 */
#include "utilities/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Utilities {
namespace {

constexpr std::size_t longestQuotedText = 40;
// Bounds the padding, so that a pattern cannot ask for an enormous string.
constexpr int widestFormatItem = 1000;

/// The length of the white-space character that `standsThere` finds, or 0.
template <class Test>
std::size_t whiteSpaceLength(Test standsThere) {
    // The entries take one to three bytes in UTF-8, which is why the length is returned. None is
    // empty, so 0 can mean that nothing was found.
    static constexpr std::string_view whiteSpace[] = {
        " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\xC2\x85", "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",   "\u2007", "\u2008",
        "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    const auto* found = std::ranges::find_if(whiteSpace, standsThere);
    return found == std::end(whiteSpace) ? 0 : found->size();
}

// Continuation bytes have the form 10xxxxxx. In "é", the bytes C3 A9, only C3 passes.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

template <class Number>
Number parse(std::string_view text, std::string_view kind) {
    std::string_view digits = trim(text);
    // std::from_chars takes no leading plus, so one is removed. "+-5" keeps its plus and is
    // thereby refused instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Text left over, as in "12a", is an error like a value out of range. The last test refuses
    // "inf" and "nan", which from_chars reads as floats.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        throw std::invalid_argument(
            fmt::format("\"{}\" is not {}", firstCharacters(text, longestQuotedText), kind));
    return number;
}

/// The text for one "index[,width][:style]". A style means nothing to an argument that is text already.
std::string formatItem(std::string_view item, const std::vector<std::string>& arguments) {
    const auto parts = split(item.substr(0, item.find(':')), ",");
    // A negative index turns into a huge unsigned number and so fails the range check below.
    const auto index = static_cast<std::size_t>(parseInt(parts[0]));
    const int width = parts.size() > 1 ? parseInt(parts[1]) : 0;
    if (parts.size() > 2 || index >= arguments.size() || width > widestFormatItem ||
        width < -widestFormatItem)
        throw std::invalid_argument(fmt::format("The format item {{{}}} cannot be filled", item));

    const std::string& argument = arguments[index];
    // For "0,-5" and the argument "ab" this is 5 - 2 = 3, giving "ab" and three spaces. An
    // argument longer than the width is not cut.
    const auto missing = std::abs(width) - std::ranges::count_if(argument, startsCharacter);
    const std::string padding(std::max<std::ptrdiff_t>(missing, 0), ' ');
    return width < 0 ? argument + padding : padding + argument;
}

} // namespace

std::string_view trim(std::string_view text) {
    while (const auto length = whiteSpaceLength([&](auto space) { return text.starts_with(space); }))
        text.remove_prefix(length);
    // No entry can match the tail of another character, because each begins with a byte that is
    // not a continuation byte.
    while (const auto length = whiteSpaceLength([&](auto space) { return text.ends_with(space); }))
        text.remove_suffix(length);
    return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view delimiter) {
    // An empty delimiter would be found at position 0 forever, and the loop would not end.
    if (delimiter.empty()) return {text};
    std::vector<std::string_view> parts;
    for (auto end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string> splitTrimmed(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    for (const std::string_view part : split(text, delimiter))
        parts.emplace_back(trim(part));
    return parts;
}

// Matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba". An empty search text changes
// nothing, because split then returns the whole text.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const auto parts = split(text, from);
    std::string result(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i)
        result.append(to).append(parts[i]);
    return result;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    // Stops where the character after the last wanted one begins. For "aéb" and 2 that is byte 3,
    // so the two bytes of "é" stay together.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
    return text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\uFEFF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

int parseInt(std::string_view text) {
    return parse<int>(text, "an integer");
}

float parseFloat(std::string_view text) {
    return parse<float>(text, "a number");
}

std::string formatComposite(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    while (!pattern.empty()) {
        std::size_t used = 1;
        // Doubled braces must be tested first, or "{{0}}" would be read as an item instead of
        // giving "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            used = 2;
        } else if (pattern.front() == '{' && pattern.find('}') != std::string_view::npos) {
            used = pattern.find('}') + 1;
            // What is filled in goes straight to the result and is not scanned again, so braces in
            // an argument stay as they are.
            result += formatItem(pattern.substr(1, used - 2), arguments);
        } else if (pattern.front() == '{' || pattern.front() == '}') {
            throw std::invalid_argument("The format pattern has an unpaired brace");
        } else {
            result += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return result;
}

} // namespace Utilities
