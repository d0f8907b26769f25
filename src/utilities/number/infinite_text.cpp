/*
 * Converts the big numbers to and from text. Reading cuts the digits into groups of three from the
 * right, since the units are stored first, while writing starts at the highest order. A letter
 * suffix stands for the number of orders.
 */
#include "utilities/number/infinite.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace Utilities::Number {
namespace {

constexpr std::string_view decimalDigits = "0123456789";
constexpr int letterCount = Infinite::letters.size();

/// Counts in letters as spreadsheet columns do: 1 is "a", 26 is "z", 27 is "aa".
std::string suffixOf(int size) {
    std::string suffix;
    // There is no letter for zero, hence the `- 1`: 28 gives "b", then 27 / 26 = 1 gives "a", so
    // "ab".
    for (; size > 0; size = (size - 1) / letterCount)
        suffix.insert(suffix.begin(), Infinite::letters[(size - 1) % letterCount]);
    return suffix;
}

/// The reverse of `suffixOf`, skipping what is not a letter.
int readSuffix(std::string_view suffix) {
    std::int64_t size = 0;
    for (const char character : suffix) {
        const auto letter = Infinite::letters.find(character);
        if (letter == std::string_view::npos) continue;
        size = size * letterCount + static_cast<std::int64_t>(letter) + 1;
        // Checked after each letter, so the 64-bit count cannot overflow on a long suffix.
        if (size > std::numeric_limits<int>::max())
            throw std::length_error(fmt::format("The suffix \"{}\" is too large", suffix));
    }
    return static_cast<int>(size);
}

std::int64_t readOrder(std::string_view group) {
    unsigned value = 0;
    const char* const end = group.data() + group.size();
    // Parsing stops at the first character that is not a digit, so "1-5" ends early and is
    // refused.
    if (std::from_chars(group.data(), end, value).ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a group of digits", group));
    return value;
}

std::string leadingText(const Infinite& number) {
    return fmt::format("{}{}", number.sign() == Sign::Minus ? "-" : "", number.IndexOf(number.Size() - 1));
}

} // namespace

Infinite::Infinite(std::string_view text) {
    if (text.starts_with('-')) {
        _sign = Sign::Minus;
        text.remove_prefix(1);
    }
    // Without any digit `find_last_of` gives `npos`, and adding 1 wraps to 0, an empty text.
    std::string_view digits = text.substr(0, text.find_last_of(decimalDigits) + 1);
    // The suffix counts the top group as well, hence one zero order fewer: "15b" becomes 0, 15.
    if (!digits.empty()) _value->resize(std::max(readSuffix(text.substr(digits.size())) - 1, 0));
    while (!digits.empty()) {
        const std::size_t length = std::min<std::size_t>(digits.size(), orderCount);
        _value->push_back(readOrder(digits.substr(digits.size() - length)));
        digits.remove_suffix(length);
    }
    RemoveNulls();
}

std::string Infinite::ToString() const {
    std::string text = leadingText(*this);
    for (int i = Size() - 2; i >= 0; --i)
        text += fmt::format(formatOrder, IndexOf(i));
    return text;
}

std::string Infinite::GetValue() const {
    // Truncated, not rounded: 1999 shows as "1.9b". The decimal point keeps the constructor from
    // reading this text back.
    const std::int64_t tenths = Size() > 1 ? IndexOf(Size() - 2) * 10 / order : 0;
    return fmt::format("{}.{}{}", leadingText(*this), tenths, suffixOf(Size()));
}

std::string Infinite::Value() const {
    return fmt::format("[{}]", fmt::join(*_value, ", "));
}

} // namespace Utilities::Number
