/*
 * Steps a 64-bit state once per draw and scrambles a copy of it into the result, so the same seed
 * and the same calls repeat the same numbers.
 */
#include "engine/random.h"

#include <random>

namespace engine {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::range(int low, int high) {
    // An empty range uses up no draw.
    if (high <= low) return low;
    // Widened first, as a span such as -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % span));
}

float Random::between(float low, float high) {
    constexpr int floatDigits = 24;
    // The top 24 bits fit a float exactly, which keeps share below 1.
    const float share = static_cast<float>(bits() >> (64 - floatDigits)) / (1 << floatDigits);
    return low + (high - low) * share;
}

} // namespace engine
