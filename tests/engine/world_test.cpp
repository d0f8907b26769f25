/*
 * Drives a World frame by frame and checks the order and number of the hooks, events and
 * exceptions that come out. A Witness writes its hooks into the fixture's events list, and the
 * handlers and routines under test write into the same list. heard() hands the list over and
 * empties it, so an expectation sees what happened since the previous call. Time passes by the
 * seconds given to runFrame, even for realSeconds, so the tests don't wait on a real clock.
 */
#include "engine/task.h"
#include "engine/world.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Writes down every hook it gets.
class Witness final : public Component {
public:
    explicit Witness(Events& events) : events_(events) {}

    std::function<void()> eachFrame = [] {};

private:
    void note(const std::string& hook) { events_.push_back(object().name() + " " + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onFirstFrame() override { note("first"); }
    void onFixedStep() override { note("step"); }
    void onBackground(bool away) override { note(away ? "leave" : "return"); }
    void onQuit() override { note("quit"); }
    void onDestroy() override { note("destroy"); }
    void onFrame() override {
        // Runs before the note, so a callback that throws leaves no "frame" entry, while one that
        // destroys the object still gets its entry, after those for disable and destroy.
        eachFrame();
        note("frame");
    }

    Events& events_;
};

struct WorldTest : testing::Test {
    Witness& witness(const std::string& name, Object* parent = nullptr) {
        return world.objects.create(name, parent).add<Witness>(events);
    }
    Events heard() { return std::exchange(events, {}); }
    void runFrames(int count, double seconds = 0) {
        for (int i = 0; i < count; ++i)
            world.runFrame(seconds);
    }

    support::LogWatch log;
    // Declared before the world and so destroyed after it, because witnesses and routines in the
    // world hold references to this list.
    Events events;
    World world{1};
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
    witness("a");
    world.inputPhase.add([&] { events.push_back("input"); });
    world.buttonPhase.add([&] { events.push_back("buttons"); });
    world.runFrame(2 * Clock::fixedStep);
    EXPECT_THAT(heard(), ElementsAre("a create", "a enable", "a first", "input", "a step", "a step",
                                     "buttons", "a frame"));
}

TEST_F(WorldTest, FixedStepsFollowGameTimeAtAnyFrameRate) {
    for (const int rate : {15, 60, 240, 2000}) {
        Clock clock;
        int steps = 0;
        for (int frame = 0; frame < rate; ++frame)
            steps += clock.beginFrame(1.0 / rate);
        // 500 steps a second are 2 ms each. At 15 frames a second a frame holds 33.3 steps, and
        // losing the fraction would end at 33 * 15 = 495.
        EXPECT_EQ(steps, 500) << rate;
    }
}

TEST_F(WorldTest, ActivationHooksRunAtOnceAndOnlyOnARealChange) {
    Object& parent = world.objects.create("parent").setTag("tagged").setActive(false);
    Object& child = witness("child", &parent).object().setTag("tagged");
    // This changes only the child's own flag. Under an inactive parent it is still not active in
    // effect, so no hook runs and the lookup by name misses it.
    child.setActive(false).setActive(true);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(world.objects.findByName("child"), nullptr);

    parent.setActive(true).setActive(true);
    EXPECT_THAT(heard(), ElementsAre("child create", "child enable"));
    EXPECT_THAT(world.objects.findByTag("tagged"), ElementsAre(&parent, &child));

    child.setName("renamed");
    EXPECT_EQ(world.objects.findByName("child"), nullptr);
    EXPECT_EQ(world.objects.findByName("renamed"), &child);
}

TEST_F(WorldTest, ADestroyedObjectIsAbsentAndThrowsWhenUsed) {
    Object& parent = world.objects.create("parent");
    const Ref<Witness> child = witness("child", &parent);
    child->eachFrame = [&] { parent.destroy(); };
    runFrames(2);

    EXPECT_THAT(heard(), ElementsAre("child create", "child enable", "child first", "child disable",
                                     "child destroy", "child frame"));
    // A new object may reuse the place of the destroyed one, and the old Ref must not lead to it.
    witness("takes the slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->object(), std::logic_error);
    EXPECT_THROW((List<int>{1, 2}[-1]), std::out_of_range);
}

TEST_F(WorldTest, AnExceptionEndsOnlyItsCallback) {
    witness("a").eachFrame = [] { throw std::runtime_error("boom"); };
    witness("b");
    runFrames(1);
    EXPECT_EQ(events.back(), "b frame");
    EXPECT_EQ(log.take("boom"), 1);
}

TEST_F(WorldTest, AReturnIsReportedOnlyAfterALeaveAndQuittingLeavesFirst) {
    witness("a");
    heard();
    world.setBackground(false);
    world.quit();
    EXPECT_THAT(heard(), ElementsAre("a leave", "a quit"));
}

TEST_F(WorldTest, ASceneComesAliveWholeAndReplacesAllButWhatIsKept) {
    const Ref<Object> old = world.objects.create("old");
    const Ref<Object> kept = world.objects.create("kept");
    kept->keepAcrossScenes();
    float prepared = 0;
    const auto build = [&] {
        witness("a");
        events.push_back("built");
    };
    world.scenes.define("Next", build, [&] { return prepared += 0.5F; });

    const auto load = world.scenes.loadAsync("Next");
    load->allowActivation = false;
    runFrames(1);
    // The preparation has returned 0.5 so far, which is reported as 0.5 * 0.9 = 0.45.
    EXPECT_FLOAT_EQ(load->progress, 0.45F);
    runFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    runFrames(1);
    // "built" comes before "a create": hooks wait while a scene is being built, so none of them
    // meets it half made.
    EXPECT_THAT(heard(), ElementsAre("built", "a create", "a enable", "a first", "a frame"));
    EXPECT_TRUE(load->done && kept && !old);
}

TEST_F(WorldTest, APooledObjectStaysPooledUntilItIsTaken) {
    world.pool.define(1, {"cell", [](Object& cell) { cell.setTag("cell"); }});
    world.scenes.define("Empty", [] {});
    const Ref<Object> cell = world.pool.take(1);
    world.pool.giveBack(*cell);
    // Giving back twice must not store the cell twice, or both takes below would return it.
    world.pool.giveBack(*cell);
    cell->setActive(true);
    EXPECT_THAT(world.objects.findByTag("cell"), IsEmpty());

    world.scenes.load("Empty");
    runFrames(1);
    EXPECT_EQ(cell, &world.pool.take(1));
    EXPECT_NE(cell, &world.pool.take(1));
    EXPECT_EQ(world.objects.findByTag("cell").count(), 2);
}

TEST_F(WorldTest, ABroadcastToleratesHandlersComingAndGoing) {
    Signal<> signal;
    Subscription first, second, third;
    first = signal.subscribe([&] {
        // The handler drops its own subscription while it runs and still uses its captures
        // afterwards. second is gone before its turn comes, and third, added during the broadcast,
        // waits for the next one.
        first.reset();
        second.reset();
        third = signal.subscribe([&] { events.push_back("third"); });
        events.push_back("first");
    });
    second = signal.subscribe([&] { events.push_back("second"); });
    signal.emit();
    EXPECT_THAT(heard(), ElementsAre("first"));
    signal.emit();
    EXPECT_THAT(heard(), ElementsAre("third"));
}

struct Host final : Component {};

Routine waitThenFail(Events& events) {
    events.push_back("inner");
    co_await seconds(1);
    throw std::runtime_error("inner failed");
}

Routine waitInTurn(Events& events) {
    co_await nextFrame();
    try {
        co_await waitThenFail(events);
    } catch (const std::runtime_error& error) {
        events.push_back(error.what());
    }
    co_await realSeconds(1);
    events.push_back("end");
}

TEST_F(WorldTest, RoutinesWaitForFramesTimeAndEachOther) {
    Component& host = world.objects.create("host").add<Host>();
    world.clock.timeScale = 2;
    const RoutineHandle routine = host.start(waitInTurn(events));
    // A frame of 0.25 real seconds is 0.5 of game time. "inner" comes in frame 1, its one game
    // second ends in frame 3, and the real second after that takes four more frames, so "end"
    // comes in frame 7.
    runFrames(2, 0.25);
    EXPECT_THAT(heard(), ElementsAre("inner"));
    runFrames(4, 0.25);
    EXPECT_THAT(heard(), ElementsAre("inner failed"));
    runFrames(1, 0.25);
    EXPECT_THAT(heard(), ElementsAre("end"));
    EXPECT_FALSE(routine.running());

    host.start(waitInTurn(events)).stop();
    host.start(waitInTurn(events));
    // Deactivating the host ends its routines for good; they do not resume when it is active
    // again.
    host.object().setActive(false).setActive(true);
    runFrames(2, 0.25);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(WorldTest, ATaskHandsOverItsResultOrItsFailure) {
    EXPECT_EQ(Task([] { return 7; }).result(), 7);
    EXPECT_THROW(Task([] { throw std::runtime_error("no"); }).result(), std::runtime_error);
}

TEST_F(WorldTest, AChildFollowsItsParentAndQuarterTurnsAreExact) {
    Object& card = world.objects.create("card").setPosition({3, -2, 0}).setAngle(-270);
    Object& spot = card.addChild("spot").setLocalPosition({0.25F, 0.125F, 0});
    // -270 degrees equals a quarter turn to the left: (0.25, 0.125) becomes (-0.125, 0.25), and 3
    // - 0.125 = 2.875. The exact comparison leaves no room for the rounding error of a sine or
    // cosine.
    EXPECT_EQ(spot.position(), Vec3(2.875F, -1.75F, 0));
    card.setLocalScale({2, 2, 1});
    EXPECT_EQ(spot.setPosition({5, 5, 0}).position(), Vec3(5, 5, 0));
}

TEST_F(WorldTest, ASeedGivesTheSameNumbersEverywhere) {
    EXPECT_EQ(Random(0).bits(), 0xE220A8397B1DCDAF);
    Array<int, 3> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[world.random.range(-1, 2) + 1];
    // range leaves out its upper bound, so -1, 0 and 1 fill the three counts with about 1000 each.
    EXPECT_THAT(counts, testing::Each(testing::Gt(900)));
}

} // namespace
} // namespace engine
