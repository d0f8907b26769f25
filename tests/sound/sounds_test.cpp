/*
 * Opens a menu that adds the sound players, and checks that a second opening leaves them as they
 * were and that their clips exist as files.
 */
#include "platform/paths.h"
#include "sound/sounds.h"
#include "state/base.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using testing::ElementsAre;

struct SoundsTest : testing::Test {
    SoundsTest() {
        world.scenes.define("Menu", addSoundPlayers);
        openMenu();
    }

    void openMenu() {
        world.scenes.load("Menu");
        world.runFrame(0);
        // The scene is built during the frame, so the players can be looked up only after it.
        findSoundPlayers();
    }

    static std::vector<float> volumes() {
        return {Base.sound->source().volume(), Base.soundBut->source().volume(),
                Base.soundCollider->source().volume(), SoundBonusCard::instance()->source().volume()};
    }

    // Declared before the world and so destroyed after it, which keeps it in place while the world
    // is torn down.
    support::LogWatch log;
    engine::World world{1};
};

TEST_F(SoundsTest, ASecondMenuKeepsThePlayersTheirVolumesAndTheMusicGoing) {
    int musicStarts = 0;
    // Added after the first menu, so only a restart by the second one would count.
    Base.sound->source().started.add([&](const auto&) { ++musicStarts; });
    setSoundVolumes(true);
    openMenu();
    EXPECT_EQ(world.objects.roots().size(), 4);
    EXPECT_EQ(musicStarts, 0);
    EXPECT_THAT(volumes(), ElementsAre(0.1F, 0.4F, 1, 0.8F));

    setSoundVolumes(false);
    EXPECT_THAT(volumes(), testing::Each(0));
}

TEST_F(SoundsTest, EveryClipIsShipped) {
    Base.soundCollider->Play(SoundCollider::tapClip);
    EXPECT_EQ(Base.soundCollider->source().clip, "sounds/tap.ogg");

    std::vector<engine::AudioClip> clips = Base.soundCollider->But;
    clips.insert(clips.end(),
                 {Base.sound->source().clip, Base.soundBut->But[0], SoundBonusCard::instance()->But[0]});
    for (const engine::AudioClip& clip : clips)
        EXPECT_TRUE(platform::fileExists(platform::assetPath(clip))) << clip;
}

} // namespace
} // namespace Tessavon
