#include "engine/ui/control.h"
#include "flow/game.h"
#include "menus/buttons.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/statistics.h"
#include "support/game_table.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;

/// Waits for the buttons of the results to fade in, as a player would, and goes to the menu.
void leaveTheResults(GameTable& game) {
    game.runUntil([] {
        return GameTable::over() && GameTable::shown("Results/Buttons") &&
               GameTable::element("Results/Buttons").get<engine::ui::Group>().opacity == 1;
    });
    game.tap("Results/Menu");
}

// A new player's first evening, tap by tap: nothing is set up behind the game's back.
TEST(Journey, FromAnEmptyDataFolderThroughAGameAgainstTheComputerToTheStatistics) {
    GameTable game(std::nullopt);
    game.waitForScene("Menu");
    EXPECT_TRUE(game.shown("Lang") && !game.shown("NewGame"));
    game.tap("Lang/English");

    game.waitForScene("Game");
    EXPECT_TRUE(Base.gameMod[DeckMode::Tutorial]);
    game.runUntil([] { return GameTable::shown("Skip"); });
    game.tap("Skip");
    leaveTheResults(game);

    game.waitForScene("Menu");
    EXPECT_FALSE(game.shown("Lang"));
    EXPECT_FALSE(game.element(Buttons::continueButton).get<engine::ui::Button>().interactable);
    game.tap("NewGame");
    game.tap("Next");
    // The stored setup seats a person and a computer player of level 1.
    EXPECT_EQ(GameTable::textOf("Seat1/Name"), "Elly");
    game.tap("Start");

    game.waitForScene("Game");
    game.awaitTurn();
    engine::Random choices(3);
    for (int move = 0; move < 4; ++move)
        game.playAnyMove(choices);
    const int laid = Base.Game->SellectCard.count();
    game.tap("Corner/Pause");
    game.tap("PausePanel/Settings");

    game.waitForScene("Setting");
    game.tap("Options/Vibration");
    game.tap("Back");
    game.waitForScene("Game");
    EXPECT_FALSE(Settings.Vibration);
    EXPECT_FALSE(Base.PauseGame);
    game.awaitTurn();
    EXPECT_EQ(Base.Game->SellectCard.count(), laid) << "the game goes on where it stood";
    game.playToResults(choices);

    leaveTheResults(game);
    game.waitForScene("Menu");
    EXPECT_FALSE(game.element(Buttons::continueButton).get<engine::ui::Button>().interactable);
    game.tap("Statistics");
    game.waitForScene("Statistics");
    // One person against a computer player of level 1 counts in category 2 only.
    EXPECT_EQ(GameTable::textOf("Row2/Games"), "1");
    EXPECT_EQ(GameTable::textOf("Row7/Games"), "1");
    EXPECT_EQ(GameTable::textOf("Row1/Games"), "0");
    game.tap("Back");
    game.waitForScene("Menu");
}

} // namespace
} // namespace Tessavon
