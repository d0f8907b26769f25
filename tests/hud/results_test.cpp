/*
 * These tests play very short games at a simulated table and read the results panel by element
 * name, together with the saved game and the statistics that the end of a game touches. The first
 * two run through the same scripted game, which does not count. The last leaves a game by the back
 * button and resumes it, so that its end is settled as a counted one.
 */
#include "platform/files.h"
#include "services/local/event_file.h"
#include "services/start_services.h"
#include "state/save.h"
#include "state/statistics.h"
#include "support/game_table.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;

/// Seat 1 wins a short game by closing a forest of two cards.
const support::TableSetup shortGame{.start = "forest 1 | field 0 2 3",
                                    .general = {"field 0 1 2 3", "forest 3 | field 0 1 2"}};

// The table's two moves must come in this order, since the second cell lies beside the first. The
// five seconds let the game reach its results.
void playShortGame(GameTable& table) {
    table.play({{0, 1}});
    table.play({{1, 0}, 0});
    table.runSeconds(5);
}

TEST(Results, RankAGameThatDoesNotCountAndLeaveTheRecordAlone) {
    GameTable table(shortGame);
    playShortGame(table);
    EXPECT_EQ(table.textOf("Row0/Name"), "Elly");
    EXPECT_EQ(table.textOf("Row0/Parts"), "4");
    EXPECT_EQ(table.textOf("Row1/Badge"), "2");
    EXPECT_FALSE(table.shown("Row2"));
    EXPECT_FALSE(table.shown("Rating"));
    EXPECT_EQ(Statistics.NumberGamesAll(), 0);
}

TEST(Results, GiveWayToTheBoardAfterOneAdAndComeBack) {
    GameTable table(shortGame);
    playShortGame(table);
    table.pressBack();
    EXPECT_FALSE(table.shown("PickPlayer")) << "the panels cannot be tapped yet";
    table.tap("LookForAd");
    table.runSeconds(6);
    table.tap("Continue");
    table.runFrames(2);
    EXPECT_FALSE(table.shown("Results"));
    EXPECT_TRUE(table.shown("PickPlayer"));

    table.tap("Player1");
    table.runSeconds(1);
    EXPECT_FLOAT_EQ(GameTable::game().player[1]->localScale().x, 1.2F);

    table.tap("Pause");
    table.tap("LookAtBoard");
    EXPECT_FALSE(table.shown("Results"));
    table.pressBack();
    EXPECT_TRUE(table.shown("Results"));
}

TEST(Results, SettleACountedGameOnce) {
    GameTable table({.additions = {Addition::FirstSet, Addition::ThirdSet}});
    startServices();
    table.pressBack();
    ASSERT_TRUE(Save::hasSavedGame());
    // With no cards left, the resumed game goes to its results without another move.
    Base.totalCard = 0;
    table.tap("Resume");
    table.runSeconds(6);

    EXPECT_TRUE(table.shown("Rating"));
    EXPECT_FALSE(Save::hasSavedGame());
    EXPECT_EQ(Statistics.NumberGamesAll(), 1);
    const auto events = platform::readFile(table.data.path() / EventFile::fileName);
    // The two chosen additions are written as 0 and 2.
    EXPECT_THAT(events.value_or(""), testing::HasSubstr("AddCards: 0; 2; "));
}

} // namespace
} // namespace Tessavon
