/*
 * Checks the loading screen from the first layer shown to the last one hidden. LoadSceneManager
 * starts loading its own scene without being asked, shows its layers one after another, waits for
 * queued jobs, loads the scene and uncovers the screen in reverse. Jobs are ExecutionProgress
 * objects that join the queue when constructed, and a later LoadSceneAsync replaces a load under
 * way.
 */
#include "utilities/scene_loading/load_scene_manager.h"
#include "utilities_fixture.h"

namespace Utilities {
namespace {

using engine::ui::Group;

engine::Routine waitFor(const bool* released) {
    while (!*released)
        co_await engine::nextFrame();
}

class SceneLoader : public UtilitiesTest {
protected:
    // The members below are set up before this body runs, so the loader exists before its scenes
    // do. That works because loading begins only when frames run.
    SceneLoader() {
        world.scenes.define("Menu", [] {});
        world.scenes.define("Game", [] {});
    }

    Group& addLayer() { return screen.addChild("Layer").setActive(false).add<Group>(0); }
    void runUntilHidden() {
        // The layers start hidden, so without this first wait the second one would end at once.
        framesUntil([&] { return back.object().active(); });
        framesUntil([&] { return !back.object().active(); });
    }

    engine::Object& screen = create();
    Group& back = addLayer();
    Group& front = addLayer();
    engine::ui::Text& percentage = screen.add<engine::ui::Text>();
    engine::ui::Image& bar = screen.add<engine::ui::Image>();
    // Must stay the last member, since it takes references to those above. The null entry checks
    // that a gap among the layers is passed over.
    LoadSceneManager& loader =
        screen.add<LoadSceneManager>("Menu", LoadingScreen{{back, nullptr, front}, percentage, bar});
};

TEST_F(SceneLoader, CoversTheScreenLayerByLayerWhileItLoadsItsOwnScene) {
    framesUntil([&] { return front.object().active(); });
    EXPECT_EQ(back.opacity, 1);
    EXPECT_EQ(percentage.text, "0%");
    framesUntil([&] { return world.scenes.activeName() == "Menu"; });
    EXPECT_EQ(front.opacity, 1);
    framesUntil([&] { return !front.object().active(); });
    EXPECT_EQ(back.opacity, 1);
    EXPECT_EQ(percentage.text, "100%");
    runUntilHidden();
    EXPECT_EQ(back.opacity, 0);
}

TEST_F(SceneLoader, GivesEachJobAShareOfTheBarAndLoadsAfterTheLast) {
    bool released = false;
    int ended = 0;
    ExecutionProgress working([&] { ++ended; });
    working.Init(waitFor(&released));
    ExecutionProgress idle([&] { ADD_FAILURE() << "a job without work never ends"; });
    // This job, the withdrawn one and the destroyed one must not count, or the shares below would
    // be smaller.
    const ExecutionProgress notQueued({}, [] {});
    ExecutionProgress withdrawn;
    loader.RemuveFromQueueLoading(withdrawn);
    std::make_unique<ExecutionProgress>().reset();

    const auto shownAt = [&](float first, float second) {
        working.progress = first;
        idle.progress = second;
        runFrames(20);
        return percentage.text;
    };
    // Two jobs and the scene load have a third each: (0.5 + 0 + 0) / 3 is 17% when rounded. The
    // next two are 1.5 / 3 = 50% and 1.2 / 3 = 40%, so the bar may also go back.
    EXPECT_EQ(shownAt(0.5, 0), "17%");
    EXPECT_EQ(shownAt(0.5, 1), "50%");
    EXPECT_EQ(shownAt(0.2F, 1), "40%");
    EXPECT_FLOAT_EQ(bar.fill.amount, 0.4F);
    EXPECT_EQ(world.scenes.activeName(), "");

    // The idle job has no routine and is at 1, so only the working one still holds up the scene.
    released = true;
    runUntilHidden();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(world.scenes.activeName(), "Menu");
}

TEST_F(SceneLoader, HoldsTheScreenUntilItIsReleased) {
    runUntilHidden();
    std::string sceneAtAction;
    loader.LoadSceneAsync("Game", true, 1, [&] { sceneAtAction = world.scenes.activeName(); });
    // The delay of 1 second is 8 frames of 0.125 seconds.
    EXPECT_EQ(framesUntil([&] { return back.object().active(); }), 8);
    runFrames(50);
    EXPECT_EQ(sceneAtAction, "Game");
    EXPECT_EQ(front.opacity, 1);
    loader.SetWaiting(false);
    runUntilHidden();
}

TEST_F(SceneLoader, EndsALoadThatAnotherHasReplaced) {
    bool arrived = false;
    // Called before any frame has run, while the loader's own load of Menu is still pending; Menu
    // must not arrive afterwards.
    loader.LoadSceneAsync("Game", false, 0, [&] { arrived = true; });
    runFrames(50);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(world.scenes.activeName(), "Game");
    EXPECT_FALSE(back.object().active());
}

} // namespace
} // namespace Utilities
