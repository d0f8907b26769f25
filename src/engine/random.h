#pragma once

#include <cstdint>

namespace engine {

/// A random source that gives the same numbers for a seed on every machine, which the standard
/// library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    /// A uniform integer from `low` up to but not including `high`; `low` when there is none.
    int range(int low, int high);
    /// A uniform number from `low` to `high`.
    float between(float low, float high);
    /// 64 uniform bits.
    std::uint64_t bits();

    /// One of the items, each as likely. Throws `std::out_of_range` when there is none.
    template <class Items>
    decltype(auto) pick(const Items& items) {
        return items.at(range(0, static_cast<int>(items.size())));
    }

private:
    std::uint64_t state_;
};

} // namespace engine
