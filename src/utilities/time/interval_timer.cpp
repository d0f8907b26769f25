/*
 * Keeps one start time per key in a service of the world and works out elapsed seconds only when
 * asked, so reading a stopwatch leaves it running.
 */
#include "utilities/time/interval_timer.h"

#include "engine/world.h"
#include "platform/log.h"

#include <fmt/core.h>

#include <map>

namespace Utilities::IntervalTimer {
namespace {

struct StartTimes {
    std::map<std::string, double> _timers;
};

std::map<std::string, double>& timers() {
    return engine::world().service<StartTimes>()._timers;
}

} // namespace

void StartTimer(const std::string& key) {
    timers()[key] = engine::world().clock.realTime();
}

float GetTimer(const std::string& key) {
    const auto timer = timers().find(key);
    if (timer == timers().end()) return 0;
    // Subtracted in double and narrowed afterwards, so that a large clock value does not cost a
    // short interval its precision.
    return static_cast<float>(engine::world().clock.realTime() - timer->second);
}

float StopTimer(const std::string& key) {
    // Read before the erase, since a missing key reads as 0.
    const float seconds = GetTimer(key);
    timers().erase(key);
    return seconds;
}

void DebugLog(const std::string& key) {
    platform::logError(fmt::format("Timer: {0} = {1}", key, GetTimer(key)));
}

void Clear() {
    timers().clear();
}

} // namespace Utilities::IntervalTimer
