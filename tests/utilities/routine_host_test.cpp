/*
 * Checks that routines started through Routines run on a RoutineHost that survives scene changes.
 * The host's RoutineList keeps a routine until it is stopped, even after it has ended by itself.
 * Counters on the test's stack show how far each routine got, so they must outlive it.
 */
#include "utilities/routine_host.h"
#include "utilities_fixture.h"

namespace Utilities {
namespace {

engine::Routine countFrames(int* frames, int limit = 100) {
    for (; *frames < limit; ++*frames)
        co_await engine::nextFrame();
}

using HostedRoutines = UtilitiesTest;

TEST_F(HostedRoutines, OutliveTheSceneAndStayListedUntilStopped) {
    int brief = 0;
    int lasting = 0;
    const auto ended = Routines::StartRoutine(countFrames(&brief, 1));
    const auto running = Routines::StartRoutine(countFrames(&lasting));
    changeScene();
    runFrames(2);
    EXPECT_NE(world.objects.findByName("(SingletonCross) Utilities.RoutineHost"), nullptr);
    // The brief routine ended after one frame and is still listed; only a stop takes an entry out.
    EXPECT_THAT(RoutineHost::Instance()->RoutineList, testing::ElementsAre(ended, running));

    Routines::StopRoutine(running);
    runFrames(2);
    EXPECT_EQ(lasting, 3);
    EXPECT_THAT(RoutineHost::Instance()->RoutineList, testing::ElementsAre(ended));
}

TEST_F(HostedRoutines, AllStopTogetherAndNoneStartsAfterQuitting) {
    int frames = 0;
    Routines::StartRoutine(countFrames(&frames));
    // Started on the host directly, not through Routines, yet StopAllRoutines must end it too.
    RoutineHost::Instance()->start(countFrames(&frames));
    Routines::StopAllRoutines();
    EXPECT_THAT(RoutineHost::Instance()->RoutineList, testing::IsEmpty());
    world.quit();
    // After quitting, starting has no effect, and its result can still be handed to StopRoutine.
    Routines::StopRoutine(Routines::StartRoutine(countFrames(&frames)));
    Routines::StopAllRoutines();
    runFrames(2);
    EXPECT_EQ(frames, 0);
}

} // namespace
} // namespace Utilities
