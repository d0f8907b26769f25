#pragma once

#include "engine/world.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace Utilities {

/// Matches a callable that throws an `Error` with exactly that message.
template <class Error>
auto fails(const std::string& message) {
    return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

/// An empty world whose frames last an eighth of a second, which floats add up exactly.
class UtilitiesTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 0.125F;

    engine::Object& create(std::string name = "Object") { return world.objects.create(std::move(name)); }
    engine::RoutineHandle start(engine::Routine routine) {
        return create().add<Host>().start(std::move(routine));
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world.runFrame(frameSeconds);
    }

    /// Takes one frame.
    void changeScene() {
        world.scenes.define("Empty", [] {});
        world.scenes.load("Empty");
        runFrames(1);
    }

    /// Runs frames until `condition` holds and tells how many it took.
    int framesUntil(const std::function<bool()>& condition) {
        constexpr int patience = 1000;
        int frames = 0;
        for (; frames < patience && !condition(); ++frames)
            runFrames(1);
        EXPECT_LT(frames, patience) << "the condition never held";
        return frames;
    }

    /// Starts the routine and tells how many frames it takes.
    int finish(engine::Routine routine) {
        const engine::RoutineHandle handle = start(std::move(routine));
        return framesUntil([&] { return !handle.running(); });
    }

    support::LogWatch log;
    engine::World world{1};

private:
    struct Host final : engine::Component {};
};

/// Matches a vector of three components up to rounding.
MATCHER_P3(IsNear, x, y, z, "") {
    const engine::Vec3 gap = arg - engine::Vec3(x, y, z);
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return std::abs(gap.x) + std::abs(gap.y) + std::abs(gap.z) < 1e-3F;
}

} // namespace Utilities
