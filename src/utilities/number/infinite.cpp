/*
 * Builds, normalises and compares the big numbers. Constructors end with at least one order and no
 * zero orders on top, and the comparisons depend on this, because they take the number with more
 * orders as the larger before looking at any digit.
 */
#include "utilities/number/infinite.h"

#include <algorithm>
#include <stdexcept>

namespace Utilities::Number {
namespace {

void checkOrderIndex(int i) {
    if (i < 0) throw std::out_of_range("A number has no order " + std::to_string(i));
}

} // namespace

Infinite::Infinite(Sign sign, std::uint64_t magnitude) : _sign(sign) {
    // The body runs once even for 0, which is thus kept as a single zero order; 1500 becomes 500,
    // 1.
    do {
        _value->push_back(static_cast<std::int64_t>(magnitude % order));
        magnitude /= order;
    } while (magnitude > 0);
}

Infinite::Infinite(Orders orders) : Infinite(Sign::Plus, std::make_shared<Orders>(std::move(orders))) {}

Infinite::Infinite(Sign sign, std::shared_ptr<Orders> orders) : _value(std::move(orders)), _sign(sign) {
    RemoveNulls();
}

Infinite Infinite::Exp(std::int64_t val, int exp) {
    Infinite result;
    result.SetValue(exp, val);
    // Needed when `val` is 0, which would otherwise leave zeros on top.
    result.RemoveNulls();
    return result;
}

std::int64_t Infinite::IndexOf(int i) const {
    checkOrderIndex(i);
    return i < Size() ? (*_value)[i] : 0;
}

void Infinite::SetValue(int i, std::int64_t b) {
    checkOrderIndex(i);
    // New orders are filled with zeros. Nothing is trimmed here, so whoever writes a zero on top
    // must normalise afterwards. The write also reaches each copy that shares the orders.
    if (i >= Size()) _value->resize(static_cast<std::size_t>(i) + 1);
    (*_value)[i] = b;
}

/// The same orders, normalised, under another sign.
Infinite Infinite::withSign(Sign sign) const {
    return {sign, _value};
}

void Infinite::RemoveNulls() {
    while (Size() > 1 && _value->back() == 0)
        _value->pop_back();
    if (_value->empty()) _value->push_back(0);
}

std::strong_ordering Infinite::Comparison(const Infinite& a, const Infinite& b, bool ignoreSign) {
    return ignoreSign ? CompareSize(a, b) : CompareSign(a, b);
}

/// Compares by sign first; of two negative numbers, the one of larger magnitude is the smaller.
std::strong_ordering Infinite::CompareSign(const Infinite& a, const Infinite& b) {
    // `sign()` reports `Plus` for zero, so a negated zero still equals zero.
    if (a.sign() != b.sign()) return a.sign() <=> b.sign();
    return a.sign() == Sign::Plus ? CompareSize(a, b) : CompareSize(b, a);
}

/// Compares the magnitudes.
std::strong_ordering Infinite::CompareSize(const Infinite& a, const Infinite& b) {
    return a.Size() != b.Size() ? a.Size() <=> b.Size() : CompareDigits(a, b);
}

std::strong_ordering Infinite::CompareDigits(const Infinite& a, const Infinite& b) {
    // Runs from the highest order down: 1500 is below 2499 because 1 < 2 decides before 500 and
    // 499 are seen.
    return std::lexicographical_compare_three_way(a._value->rbegin(), a._value->rend(), b._value->rbegin(),
                                                  b._value->rend());
}

} // namespace Utilities::Number
