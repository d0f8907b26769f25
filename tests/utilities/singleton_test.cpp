/*
 * Checks three kinds of single component: SingletonCross lasts across scenes, SingletonOne ends
 * with its scene, and KeptOnce removes later copies of itself. The first two are made by Instance
 * when none exists, whereas KeptOnce has to be placed by a scene. A Ref held across loadScene
 * shows whether the component lived on.
 */
#include "utilities/kept_once.h"
#include "utilities/singleton.h"
#include "utilities/utilities_fixture.h"

namespace Utilities {

// The type's name with its namespace becomes part of the object's name, so moving these two into
// the unnamed namespace could break the names checked below.
struct Lasting final : SingletonCross<Lasting> {};
struct Passing final : SingletonOne<Passing> {};

namespace {

struct Jukebox final : KeptOnce<Jukebox> {
    int timesKept = 0;

    void onKept() override { ++timesKept; }
};

struct SingletonTest : UtilitiesTest {
    void loadScene(engine::Scenes::Builder build = [] {}) {
        world.scenes.define("Next", std::move(build));
        world.scenes.load("Next");
        runFrames(1);
    }
};

TEST_F(SingletonTest, IsMadeOnceAndLastsTheRunOrTheScene) {
    const engine::Ref lasting = Lasting::Instance();
    const engine::Ref passing = Passing::Instance();
    EXPECT_EQ(lasting->object().name(), "(SingletonCross) Utilities.Lasting");
    EXPECT_EQ(passing->object().name(), "(SingletonOne) Utilities.Passing");
    EXPECT_EQ(world.objects.roots().size(), 2);

    loadScene();
    EXPECT_EQ(lasting, Lasting::Instance());
    EXPECT_FALSE(passing);
    // A new one is made for the new scene, since the old one went with the last.
    EXPECT_NE(Passing::Instance(), nullptr);

    world.quit();
    // After quitting, Instance gives null instead of making an object.
    EXPECT_EQ(Lasting::Instance(), nullptr);
}

TEST_F(SingletonTest, TheFirstInASceneIsTakenOutOfItsParent) {
    const engine::Ref first = &create().addChild("First").add<Lasting>();
    const engine::Ref second = &create().add<Lasting>();
    EXPECT_EQ(first, Lasting::Instance());
    // The second copy is not removed when found; it just ends with its scene, while the first
    // outlives even its former parent.
    EXPECT_TRUE(second);

    loadScene();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(SingletonTest, LaterCopiesOfAKeptComponentRemoveThemselves) {
    EXPECT_EQ(Jukebox::instance(), nullptr);
    const auto withJukebox = [this] { create("Jukebox").add<Jukebox>(); };
    loadScene(withJukebox);
    const engine::Ref first = Jukebox::instance();
    loadScene(withJukebox);
    EXPECT_EQ(first, Jukebox::instance());
    EXPECT_EQ(first->timesKept, 1);
    // The later copy takes its whole object with it, so one root remains, and onKept has run only
    // for the first.
    EXPECT_EQ(world.objects.roots().size(), 1);
}

} // namespace
} // namespace Utilities
