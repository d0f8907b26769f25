/*
 * Checks the two screens that load another scene behind them: the boot screen, which asks for the
 * menu, and the loading screen before a game, which shows its progress. Both tests stop at the
 * moment the screen is current and look at the pending load before letting it finish.
 */
#include "engine/ui/image.h"
#include "engine/world.h"
#include "localization/localization_manager.h"
#include "menus/loading.h"
#include "scenes/scenes.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameDriver;

engine::Scenes& scenes() {
    return engine::world().scenes;
}

TEST(LoadingScreens, TheBootScreenOpensTheMenuAtItsFirstFrameOnceTheTextsAreRead) {
    GameDriver game;
    game.openMenu();
    ASSERT_TRUE(LocalizationManager::readLocalization());
    scenes().load(firstScene);
    game.runUntil([] { return GameDriver::scene() == firstScene; });
    ASSERT_TRUE(scenes().loading());
    EXPECT_EQ(scenes().pendingLoad()->name, "Menu");
    game.waitForScene("Menu");
}

TEST(LoadingScreens, TheWayIntoAGameCountsFromNothingToAllBeforeTheTableIsMade) {
    GameDriver game;
    game.openMenu();
    scenes().load("LoadScene");
    game.runUntil([] { return GameDriver::scene() == "LoadScene"; });
    EXPECT_EQ(GameDriver::textOf("Progress"), "0%");

    // Holding back the activation keeps the loading screen alive at its end. Otherwise the game
    // scene could replace it before "100%" and the full icon are read.
    scenes().pendingLoad()->allowActivation = false;
    game.runFrames(2);
    EXPECT_EQ(GameDriver::textOf("Progress"), "100%");
    EXPECT_EQ(engine::world().objects.findComponent<LoadScene>()->IconLoad->fill.amount, 1);
    scenes().pendingLoad()->allowActivation = true;
    game.waitForScene("Game");
}

} // namespace
} // namespace Tessavon
