#pragma once

#include "engine/routine.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities::Number {

enum class Sign { Minus = -1, Plus = 1 };

/// A signed integer of any size, kept as base-1000 digits ("orders"), the units first.
///
/// Copies share their orders, and so do a number and its negation; only `SetValue` changes them.
class Infinite {
public:
    using Orders = std::vector<std::int64_t>;
    using Receiver = std::function<void(const Infinite&)>;

    static constexpr std::int64_t order = 1000;
    static constexpr int orderCount = 3; ///< Decimal digits in an order.
    static constexpr std::string_view formatOrder = "{:03}";
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";

    template <std::integral Integer = int>
    Infinite(Integer x = 0) : Infinite(x < 0 ? Sign::Minus : Sign::Plus, magnitudeOf(x)) {}
    explicit Infinite(Orders orders);
    /// Shares `orders`, which must be given.
    Infinite(Sign sign, std::shared_ptr<Orders> orders);
    /// Reads digits with an optional "-" before and an optional suffix after them: "15b" is 15,000. A text
    /// without digits is zero. Throws `std::invalid_argument` for anything else before or among the digits,
    /// and `std::length_error` for a suffix that names more orders than can be counted.
    Infinite(std::string_view text);
    Infinite(const std::string& text) : Infinite(std::string_view(text)) {}
    Infinite(const char* text) : Infinite(std::string_view(text)) {}

    // Declared so that a move copies, and no number is ever left without its orders.
    Infinite(const Infinite&) = default;
    Infinite& operator=(const Infinite&) = default;

    static Infinite Zero() { return 0; }
    static Infinite One() { return 1; }
    /// `val` × 1000^`exp`. `val` becomes one order as it stands, so it should lie in 0–999.
    static Infinite Exp(std::int64_t val, int exp);

    /// `Plus` for zero.
    Sign sign() const { return isZero() ? Sign::Plus : _sign; }
    int Size() const { return static_cast<int>(_value->size()); }
    /// Order `i`, or 0 above the highest. Throws `std::out_of_range` if `i` is negative.
    std::int64_t IndexOf(int i) const;
    /// Sets order `i`, growing the number to reach it. Throws `std::out_of_range` if `i` is negative.
    void SetValue(int i, std::int64_t b);

    friend Infinite operator+(const Infinite& a, const Infinite& b);
    friend Infinite operator-(const Infinite& a, const Infinite& b) { return a + -b; }
    friend Infinite operator*(const Infinite& a, const Infinite& b) { return Multiply(a, b); }
    /// The quotient, truncated toward zero. Throws `std::domain_error` if `b` is zero.
    friend Infinite operator/(const Infinite& a, const Infinite& b) { return Div(a, b); }
    /// What that quotient leaves, with the sign of `a`. Throws `std::domain_error` if `b` is zero.
    friend Infinite operator%(const Infinite& a, const Infinite& b) { return Mod(a, b); }
    Infinite operator-() const;
    Infinite& operator++() { return *this = *this + One(); }
    Infinite& operator--() { return *this = *this - One(); }

    /// `x` to the power `n`, which is 1 for any `n` below 1.
    static Infinite Pow(const Infinite& x, const Infinite& n);
    static Infinite Pow(const Infinite& x, std::int64_t n);
    /// The same in 32 bits, wrapping around.
    static std::int32_t Pow(std::int32_t x, std::int32_t n);
    /// The same spread over frames, for powers too large for one; `action` receives the result.
    static engine::Routine Pow(Infinite x, std::int64_t n, Receiver action);

    bool Equals(const Infinite& other) const { return std::is_eq(Comparison(*this, other)); }
    friend bool operator==(const Infinite& a, const Infinite& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const Infinite& a, const Infinite& b) { return Comparison(a, b); }

    /// Every decimal digit: "-1002003".
    std::string ToString() const;
    /// The highest order, one decimal and a suffix that counts the orders: "1.5b" for 1,500.
    std::string GetValue() const;
    /// The orders as they are kept, for debugging: "[500, 1]".
    std::string Value() const;

private:
    Infinite(Sign sign, std::uint64_t magnitude);

    template <std::integral Integer>
    static std::uint64_t magnitudeOf(Integer x) {
        const auto bits = static_cast<std::uint64_t>(x);
        return x < 0 ? 0 - bits : bits;
    }

    bool isZero() const { return Size() == 1 && _value->front() == 0; }
    Infinite withSign(Sign sign) const;
    void RemoveNulls();

    static Infinite Add(const Infinite& a, const Infinite& b);
    static Infinite Substract(const Infinite& a, const Infinite& b);
    static Infinite Multiply(const Infinite& a, const Infinite& b);
    static engine::Routine Multiply(Infinite a, Infinite b, Receiver action);
    void addProductRow(const Infinite& a, int row, const Infinite& b);
    static Infinite Div(const Infinite& a, const Infinite& b);
    static Infinite Mod(const Infinite& a, const Infinite& b);

    static std::strong_ordering Comparison(const Infinite& a, const Infinite& b, bool ignoreSign = false);
    static std::strong_ordering CompareSign(const Infinite& a, const Infinite& b);
    static std::strong_ordering CompareSize(const Infinite& a, const Infinite& b);
    static std::strong_ordering CompareDigits(const Infinite& a, const Infinite& b);

    std::shared_ptr<Orders> _value = std::make_shared<Orders>();
    Sign _sign = Sign::Plus;
};

} // namespace Utilities::Number

template <>
struct std::hash<Utilities::Number::Infinite> {
    std::size_t operator()(const Utilities::Number::Infinite& number) const {
        return std::hash<std::string>()(number.ToString());
    }
};
