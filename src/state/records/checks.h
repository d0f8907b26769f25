#pragma once

#include <string_view>

/// What the `check` of a record is made of. Each throws `nrbf::FormatError`, naming `member`.
namespace Tessavon::records {

void require(bool condition, std::string_view member, std::string_view fault);

/// Both ends are allowed.
void requireWithin(double value, double lowest, double highest, std::string_view member);

void requireAllWithin(const auto& values, double lowest, double highest, std::string_view member) {
    for (const double value : values)
        requireWithin(value, lowest, highest, member);
}

void requireLength(const auto& list, std::size_t length, std::string_view member) {
    require(list.size() == length, member, "has the wrong length");
}

/// A list that older files lack may be missing, but not shorter than `length`.
void requireItems(const auto& optionalList, std::size_t length, std::string_view member) {
    require(!optionalList || optionalList->size() >= length, member, "is too short");
}

/// No count comes near this in play, and sums of many such counts still fit an `int`.
inline constexpr int largestCount = 10'000'000;

} // namespace Tessavon::records
