/*
 * Drives the global Base through the start of a game and checks the supplies, screen mapping and
 * card sides that it holds afterwards. The fixture sets screen and camera first, because Starts
 * takes the view from them, and the mode flags must likewise be set before Starts.
 */
#include "engine/camera.h"
#include "engine/screen.h"
#include "state/base.h"
#include "state/state_fixture.h"

namespace Tessavon {
namespace {

class RunningGame : public StateTest {
protected:
    RunningGame() {
        engine::screen().width = 2000;
        engine::screen().height = 1000;
        camera.object().setPosition({3, -1, -10});
        camera.size = 4;
    }

    engine::Camera& camera = world.objects.create("Main Camera").add<engine::Camera>();
};

TEST_F(RunningGame, TheFirstDeckModeThatIsSetGivesTheFigures) {
    // Flag 2 alone gives the same 7 and 4 as no flag, so in the case before it flag 9 decides.
    const std::tuple<ModeFlags, int, int> cases[] = {
        {{true, true}, 5, 2},
        {{false, true, true}, 5, 3},
        {{false, false, true, false, false, false, false, false, false, true}, 5, 2},
        {{false, false, true}, 7, 4},
        {{}, 7, 4}, // No mode leaves the supplies of the game before.
    };
    for (const auto& [mode, hunters, huts] : cases) {
        Base.gameMod = mode;
        Base.Starts(72, 12);
        EXPECT_THAT(Base.FreeGamer, testing::Each(hunters));
        EXPECT_THAT(Base.FreeHut, testing::Each(huts));
        EXPECT_EQ(std::pair(Base.FreeGamerMax, Base.FreeHutMax), std::pair(hunters, huts));
    }
}

// Size 4 on a 2000 by 1000 screen gives half sizes of 8 and 4. Starts took the view at 3, -1, so
// the pixel maps to 3 + 8 = 11 and -1 - 4 = -5 although the camera has moved since. The scaled
// form leaves the position out: 8 / 2 = 4 and -4 / 2 = -2.
TEST_F(RunningGame, PixelsMapToTheViewThatWasLastTaken) {
    Base.Starts(72, 12);
    camera.object().setPosition({0, 0, -10});
    EXPECT_EQ(Base.ScreenPosition({2000, 0, 0}), Vec3(11, -5, 0));
    EXPECT_EQ(Base.ScreenPositionScale({2000, 0, 0}, 2), Vec3(4, -2, 0));
    Base.SetWightHeight();
    EXPECT_EQ(Base.ScreenPosition({2000, 0, 0}), Vec3(8, -4, 0));
}

TEST_F(RunningGame, ADrawnCardListsItsSidesForEachTurnAndSharesItsRotations) {
    const SharedArray<bool, 4> allowed{true, true, false, false};
    Base.NewCard(9, {1, 0, 2, 3}, allowed);
    // Written after the call, to show that Base holds this same array and not a copy.
    allowed[3] = true;

    EXPECT_THAT(Base.trigs, testing::ElementsAre(SideKinds{1, 0, 2, 3}, SideKinds{0, 2, 3, 1},
                                                 SideKinds{2, 3, 1, 0}, SideKinds{3, 1, 0, 2}));
    EXPECT_TRUE(Base.AcceptableRot[3]);
}

} // namespace
} // namespace Tessavon
