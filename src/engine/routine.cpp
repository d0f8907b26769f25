/*
 * Drives coroutines from one wait to the next, innermost routine first, and ends them through a
 * stop flag shared with their handles.
 */
#include "engine/routine.h"

#include "engine/world.h"

namespace engine {

bool Wait::over() const {
    const Clock& clock = world().clock;
    return clock.frame() >= frame && clock.time() >= time && clock.realTime() >= realTime;
}

Wait nextFrame() {
    return {.frame = world().clock.frame() + 1};
}

Wait seconds(double duration) {
    // The frame is set as well, so that even seconds(0) lasts until the next frame.
    return {.frame = nextFrame().frame, .time = world().clock.time() + duration};
}

Wait realSeconds(double duration) {
    return {.frame = nextFrame().frame, .realTime = world().clock.realTime() + duration};
}

bool Routine::advance(const bool& stopped) {
    while (handle_ && !handle_.done()) {
        promise_type& state = handle_.promise();
        const bool waiting = state.inner ? state.inner.advance(stopped) : !state.wait.over();
        // Tested after the inner routine has run, since that may have set the flag; the outer one
        // is then not resumed.
        if (waiting || stopped) return true;
        handle_.resume();
    }
    return false;
}

void Routine::rethrow() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool RoutineHandle::running() const {
    // The lock fails once the run itself is gone, so an outdated handle reports false.
    const auto stopped = stopped_.lock();
    return stopped && !*stopped;
}

void RoutineHandle::stop() const {
    if (const auto stopped = stopped_.lock()) *stopped = true;
}

} // namespace engine
