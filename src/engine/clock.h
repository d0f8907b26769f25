#pragma once

#include <cstdint>

namespace engine {

/// The time of a world. It moves only when a frame is run, by what the caller says has passed.
class Clock {
public:
    /// Seconds of game time in one fixed step.
    static constexpr double fixedStep = 0.002;
    /// A longer hitch counts as this many seconds of game time, so that catching up ends.
    static constexpr double longestFrame = 0.25;

    /// Seconds of game time in one second of real time.
    double timeScale = 1;

    /// Seconds of game time that this frame covers.
    float frameTime() const { return static_cast<float>(frameTime_); }
    float realFrameTime() const { return static_cast<float>(realFrameTime_); }
    /// Seconds of game time since the world began.
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    /// How many frames have begun.
    std::int64_t frame() const { return frame_; }

    /// Begins a frame `realSeconds` after the last one and tells how many fixed steps are due in it.
    int beginFrame(double realSeconds);

private:
    double frameTime_ = 0;
    double realFrameTime_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t steps_ = 0;
};

} // namespace engine
