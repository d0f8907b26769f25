#include "engine/clock.h"

#include <algorithm>
#include <utility>

namespace engine {

int Clock::beginFrame(double realSeconds) {
    ++frame_;
    realFrameTime_ = realSeconds;
    realTime_ += realSeconds;
    frameTime_ = std::min(realSeconds, longestFrame) * timeScale;
    time_ += frameTime_;

    // Keeps a frame of exactly one step's length from falling just short of it.
    constexpr double rounding = 1e-6;
    const auto steps = static_cast<std::int64_t>(time_ / fixedStep + rounding);
    return static_cast<int>(steps - std::exchange(steps_, steps));
}

} // namespace engine
