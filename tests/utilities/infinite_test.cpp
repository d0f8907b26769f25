/*
 * Checks Infinite against the compiler's 128-bit integers, then its text forms, its sharing of
 * storage and its powers. The number is held as orders of a thousand, lowest first, so many
 * operands sit where a carry or borrow crosses from one order to the next.
 */
#include "utilities/number/infinite.h"
#include "utilities_fixture.h"

#include <fmt/format.h>

#include <limits>
#include <random>

namespace Utilities::Number {
namespace {

// Wide enough for each product here: two 64-bit operands give at most 2^126. The keyword silences
// pedantic warnings about the non-standard type.
__extension__ using Wide = __int128;

void expectValue(const Infinite& number, Wide expected) {
    EXPECT_EQ(number.ToString(), fmt::format("{}", expected));
    EXPECT_EQ(number.sign(), expected < 0 ? Sign::Minus : Sign::Plus);
}

/// Values at the carries and borrows, and random ones of every length, under both signs.
std::vector<std::int64_t> operands() {
    std::vector<std::int64_t> values{0, 1, 3, 5, 7, 500, 999, 1000, 1001, 999'999, 1'000'000, 1'000'007};
    // The fixed seed gives the same operands on each run.
    std::mt19937_64 random(1);
    // Shifts of 1 to 57 leave at most 63 down to 7 bits; the shift by at least one keeps the value
    // from turning negative in the cast.
    for (int unusedBits = 1; unusedBits < 60; unusedBits += 4)
        values.push_back(static_cast<std::int64_t>(random() >> unusedBits));
    // Loops over a copy, because push_back may reallocate the vector being walked. The minimum is
    // added afterwards, as its negation does not fit in 64 bits.
    for (const std::int64_t value : std::vector(values))
        values.push_back(-value);
    values.push_back(std::numeric_limits<std::int64_t>::min());
    return values;
}

TEST(Infinite, AgreesWith128BitIntegers) {
    for (const std::int64_t a : operands()) {
        for (const std::int64_t b : operands()) {
            SCOPED_TRACE(fmt::format("{} and {}", a, b));
            const Infinite x = a;
            const Infinite y = b;
            expectValue(x + y, Wide{a} + b);
            expectValue(x - y, Wide{a} - b);
            expectValue(x * y, Wide{a} * b);
            EXPECT_EQ(x <=> y, a <=> b);
            EXPECT_EQ(x == y, a == b);
            if (b == 0) continue;
            // Widening comes first because the operands include -2^63 and -1, whose quotient 2^63
            // overflows 64 bits.
            expectValue(x / y, Wide{a} / b);
            expectValue(x % y, Wide{a} % b);
            // Gives dividends of up to 2^126 + 1, longer than any operand in the list.
            expectValue((x * x + 1) / y, (Wide{a} * a + 1) / b);
        }
    }
    expectValue(std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max());
}

TEST(Infinite, RefusesAZeroDivisorAndANegativeOrder) {
    EXPECT_THROW(Infinite(7) / 0, std::domain_error);
    EXPECT_THROW(Infinite(7) % 0, std::domain_error);
    EXPECT_THROW(Infinite(7).IndexOf(-1), std::out_of_range);
    EXPECT_THROW(Infinite(7).SetValue(-1, 1), std::out_of_range);
}

TEST(Infinite, StepsThroughAZeroThatHasNoMinus) {
    Infinite number = -1;
    expectValue(++number, 0);
    expectValue(-number, 0);
    EXPECT_EQ(std::hash<Infinite>()(-number), std::hash<Infinite>()(Infinite::Zero()));
    expectValue(--number, -1);
}

TEST(Infinite, SharesOrdersWithCopiesAndNegationsOnly) {
    Infinite number(Infinite::Orders{5, 2, 0, 0});
    const Infinite negated = -number;
    const Infinite sum = number + 0;
    // Sets the order 1000^3, turning 2005 into 1,000,002,005. The negation made earlier shows the
    // change; the sum, although only 0 was added, does not.
    number.SetValue(3, 1);
    EXPECT_EQ(number.Value(), "[5, 2, 0, 1]");
    expectValue(negated, -1'000'002'005);
    expectValue(sum, 2005);
    expectValue(Infinite::Exp(12, 2), 12'000'000);
    EXPECT_EQ(Infinite::Exp(0, 5), Infinite::Zero());
}

// The exact power is compared up to 7^43, while the overload for plain integers must match its low
// 32 bits. For n = 12 the power is 13,841,287,201, which wraps to 956,385,313.
TEST(Infinite, RaisesToPowers) {
    Wide expected = 1;
    for (int n = 0; n < 44; ++n, expected *= -7) {
        expectValue(Infinite::Pow(Infinite(-7), n), expected);
        EXPECT_EQ(Infinite::Pow(-7, n), static_cast<std::int32_t>(expected));
    }
    expectValue(Infinite::Pow(Infinite(5), -3), 1);
}

TEST(Infinite, WritesAShortText) {
    // Suffixes count orders from a = 0: z is 25, aa is 26, zz is 701 and aaa is 702. The decimal
    // is the hundreds digit of the next lower order, so 1045 gives 1.0b.
    const std::pair<Infinite, const char*> cases[] = {
        {0, "0.0a"},      {999, "999.0a"},       {1045, "1.0b"},   {1500, "1.5b"},
        {-2000, "-2.0b"}, {12'345'678, "12.3c"}, {"1z", "1.0z"},   {"1aa", "1.0aa"},
        {"1az", "1.0az"}, {"1ba", "1.0ba"},      {"1zz", "1.0zz"}, {Infinite::Exp(1, 702), "1.0aaa"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.GetValue(), text);
}

TEST(Infinite, ReadsDigitsAndASuffix) {
    const std::pair<const char*, Wide> cases[] = {
        {"15", 15}, {"15a", 15}, {"-15b", -15'000}, {"1500b", 1'500'000}, {"0012 b!", 12'000},
        {"", 0},    {"-", 0},    {"-0c", 0},        {"words", 0},
    };
    for (const auto& [text, value] : cases)
        expectValue(text, value);
    EXPECT_EQ(Infinite("7aa"), Infinite::Exp(7, 26));
    for (const char* text : {"1.5b", "b15", "--5", "1x000"})
        EXPECT_THROW(Infinite{text}, std::invalid_argument) << text;
    EXPECT_THROW(Infinite("1zzzzzzzzzzzzzzzz"), std::length_error);
}

using InfiniteRoutine = UtilitiesTest;

TEST_F(InfiniteRoutine, SpreadsALargePowerOverFrames) {
    std::optional<Infinite> result;
    // By repeated squaring, 257 = 2^8 + 1 takes eight squarings and two multiplications into the
    // result. 987^64 and 987^128 fill 64 and 128 orders, so squaring them costs one and two extra
    // frames: 23 in all.
    start(Infinite::Pow(-987, 257, [&](const Infinite& power) { result = power; }));
    // Ten multiplications of two frames each, and one more for each 50 rows past the first: 64 and 128.
    EXPECT_EQ(framesUntil([&] { return result.has_value(); }), 10 * 2 + 1 + 2);
    EXPECT_EQ(result, Infinite::Pow(Infinite(-987), 257));
}

} // namespace
} // namespace Utilities::Number
