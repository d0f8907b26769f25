/*
 * Does the arithmetic of the big numbers with the schoolbook methods, one base-1000 order at a
 * time. Each operation fills a fresh number with the magnitude and finishes with `withSign`, which
 * also trims zero orders on top. Division and powers are built on multiplication, and two routines
 * spread long work over frames.
 */
#include "utilities/number/infinite.h"

#include <algorithm>
#include <stdexcept>

namespace Utilities::Number {
namespace {

constexpr int productRowsPerFrame = 50;

Sign productSign(const Infinite& a, const Infinite& b) {
    return a.sign() == b.sign() ? Sign::Plus : Sign::Minus;
}

/// How many times, from 0 to 999, `divisor` goes into `dividend`. Neither is negative.
std::int64_t quotientOrder(const Infinite& dividend, const Infinite& divisor) {
    std::int64_t fits = 0;
    std::int64_t tooLarge = Infinite::order;
    // Bisection keeps `fits` * `divisor` <= `dividend` < `tooLarge` * `divisor`. The upper bound
    // holds at the start only if `dividend` is below 1000 times `divisor`, which long division
    // ensures by keeping its remainder below the divisor.
    while (tooLarge - fits > 1) {
        const std::int64_t middle = (fits + tooLarge) / 2;
        if (Infinite(middle) * divisor <= dividend)
            fits = middle;
        else
            tooLarge = middle;
    }
    return fits;
}

struct Division {
    Infinite quotient;
    Infinite remainder;
};

/// Long division of the magnitudes, an order at a time.
Division divideMagnitudes(const Infinite& a, const Infinite& b) {
    if (b == Infinite::Zero()) throw std::domain_error("Division by 0 is not allowed");
    const Infinite divisor = b.sign() == Sign::Plus ? b : -b;
    Division result;
    for (int exp = a.Size() - 1; exp >= 0; --exp) {
        // Brings down the next order. For 7005 / 12, the 7 gives 0 and leaves 7; then 7005 gives
        // 583 and leaves 9. The quotient still has a zero on top here, which `withSign` removes.
        const Infinite dividend = Infinite::order * result.remainder + a.IndexOf(exp);
        const std::int64_t times = quotientOrder(dividend, divisor);
        result.quotient.SetValue(exp, times);
        result.remainder = dividend - times * divisor;
    }
    return result;
}

/// Raises by repeated squaring.
template <typename Base, typename Exponent>
Base power(Base x, Exponent n) {
    Base result = 1;
    while (n > 0) {
        if (n % 2 != 0) result = result * x;
        n = n / 2;
        // Skipped after the last bit, where the square would be unused and is the costliest one.
        // For `n` = 5 the result goes from x to x * x⁴.
        if (n > 0) x = x * x;
    }
    return result;
}

} // namespace

Infinite operator+(const Infinite& a, const Infinite& b) {
    return a.sign() == b.sign() ? Infinite::Add(a, b) : Infinite::Substract(a, b);
}

Infinite Infinite::operator-() const {
    Infinite negated = *this;
    // Only the sign differs; the orders stay shared with the original.
    negated._sign = sign() == Sign::Plus ? Sign::Minus : Sign::Plus;
    return negated;
}

/// The sum of two numbers of one sign.
Infinite Infinite::Add(const Infinite& a, const Infinite& b) {
    Infinite sum;
    std::int64_t carry = 0;
    // `IndexOf` gives 0 above the top, so lengths may differ, and a last carry adds an order: 999
    // + 1 becomes 0, 1.
    for (int i = 0; i < std::max(a.Size(), b.Size()) || carry > 0; ++i) {
        const std::int64_t column = a.IndexOf(i) + b.IndexOf(i) + carry;
        sum.SetValue(i, column % order);
        carry = column / order;
    }
    return sum.withSign(a.sign());
}

/// The sum of two numbers of opposite signs.
Infinite Infinite::Substract(const Infinite& a, const Infinite& b) {
    // The larger magnitude must come first so that no borrow is left over; its sign is then that
    // of the result. Equal magnitudes do not swap, so this recurs at most once.
    if (std::is_lt(Comparison(a, b, /*ignoreSign=*/true))) return Substract(b, a);
    Infinite difference;
    std::int64_t borrow = 0;
    for (int i = 0; i < a.Size(); ++i) {
        const std::int64_t column = a.IndexOf(i) - b.IndexOf(i) - borrow;
        borrow = column < 0 ? 1 : 0;
        // For 1000 and -1 the units give -1, stored as 999 with a borrow, and the next order
        // becomes 0.
        difference.SetValue(i, column + borrow * order);
    }
    return difference.withSign(a.sign());
}

/// Adds one row of the long multiplication of `a` by `b`.
void Infinite::addProductRow(const Infinite& a, int row, const Infinite& b) {
    std::int64_t carry = 0;
    for (int j = 0; j < b.Size() || carry > 0; ++j) {
        // At most 999 + 999 + 999 * 999 = 999,999, so the carry stays below 1000. The target must
        // not share orders with `a` or `b`, which are read while it is written.
        const std::int64_t column = IndexOf(row + j) + carry + a.IndexOf(row) * b.IndexOf(j);
        SetValue(row + j, column % order);
        carry = column / order;
    }
}

Infinite Infinite::Multiply(const Infinite& a, const Infinite& b) {
    Infinite product;
    for (int row = 0; row < a.Size(); ++row)
        product.addProductRow(a, row, b);
    return product.withSign(productSign(a, b));
}

// The operands are taken by value so that they live in the coroutine across its pauses.
engine::Routine Infinite::Multiply(Infinite a, Infinite b, Receiver action) {
    Infinite product;
    for (int row = 0; row < a.Size(); ++row) {
        product.addProductRow(a, row, b);
        // True for row 0 too, so even a short product waits a frame.
        if (row % productRowsPerFrame == 0) co_await engine::nextFrame();
    }
    action(product.withSign(productSign(a, b)));
}

Infinite Infinite::Div(const Infinite& a, const Infinite& b) {
    return divideMagnitudes(a, b).quotient.withSign(productSign(a, b));
}

Infinite Infinite::Mod(const Infinite& a, const Infinite& b) {
    // With the sign of `a`, quotient and remainder add up again: -7 / 2 is -3 and -7 % 2 is -1.
    return divideMagnitudes(a, b).remainder.withSign(a.sign());
}

Infinite Infinite::Pow(const Infinite& x, const Infinite& n) {
    return power(x, n);
}

Infinite Infinite::Pow(const Infinite& x, std::int64_t n) {
    return power(x, n);
}

std::int32_t Infinite::Pow(std::int32_t x, std::int32_t n) {
    // Unsigned, because overflow in signed arithmetic would be undefined.
    return static_cast<std::int32_t>(power(static_cast<std::uint32_t>(x), n));
}

engine::Routine Infinite::Pow(Infinite x, std::int64_t n, Receiver action) {
    Infinite result = One();
    while (n > 0) {
        const bool odd = n % 2 != 0;
        // An odd `n` multiplies the result, an even one squares `x`. For `n` = 5 the steps are x,
        // x², x⁴, x⁵.
        Infinite& factor = odd ? result : x;
        const Receiver store = [&factor](const Infinite& product) { factor = product; };
        co_await Multiply(factor, x, store);
        n = odd ? n - 1 : n / 2;
        co_await engine::nextFrame();
    }
    action(result);
}

} // namespace Utilities::Number
