/*
 * Runs the game scene on moves that come from a list instead of from taps. goOnline opens the
 * scene again with a room on the game object and sets Base.countCard, the number of moves said to
 * exist; a test then fills the game's setCards itself and lets the scene run. Base is shared by
 * the game before and the game after goOnline, so results that are to be compared are copied out
 * of it first.
 */
#include "scenes/game_scene.h"
#include "services/services_fixture.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "support/game_table.h"

#include <gmock/gmock.h>

// The controller's side of an online game, with the test in the place of the other devices.

namespace Tessavon {
namespace {

using support::GameTable;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string meadow = "field 0 1 2 3";
const std::string woods = "forest 0 1 2 3";

/// A room for two on the second deck.
struct Room final : OnlineRoom {
    std::string roomName() const override { return "2001"; }
    int playerCount() const override { return 2; }
    int maxPlayers() const override { return 2; }
    void stopFollowingScenes() override {}
};

/// Starts the game anew as an online one, in which this device has the first seat.
void goOnline(GameTable& table, int movesKnown) {
    // The room is added while the scene is being built, so the game has it from the start.
    engine::world().scenes.define("Game", [] {
        Game& game = buildGameTable();
        game.room = game.object().add<Room>();
    });
    Base.online = true;
    Base.PauseGame = false;
    table.open("Game");
    Base.playerThis[0] = true;
    // A count above the length of setCards means that moves exist which have not reached this
    // device, and the turn waits for them.
    Base.countCard = movesKnown;
}

TEST(StartEvent, TellsALocalGameFromAnOnlineOneAndFromARejoin) {
    GameTable table({.players = 3});
    const auto analytics = std::make_shared<RecordedAnalytics>();
    serviceClients().analytics = analytics;
    table.open("Game");
    goOnline(table, 0);
    Base.continueonline = true;
    goOnline(table, 0);
    // number_of_game is 1 for the first online game although a local one came before, so the two
    // kinds are counted apart. The player count follows the room, 2, and not the 3 of the table.
    EXPECT_THAT(
        analytics->events,
        ElementsAre(AnalyticsEvent{"start_game", {{"number_of_players", 3}, {"number_of_game", 1}}},
                    AnalyticsEvent{"start_game_online", {{"number_of_players", 2}, {"number_of_game", 1}}},
                    AnalyticsEvent{"reconnection_online", {{"number_of_players", 2}}}));
}

TEST(OnlineTurn, AGameIsReplayedFromItsMovesOverWhatWasBegunOnThisDevice) {
    GameTable table({.mode = DeckMode::SecondDeck}, {.seed = 3, .framesPerSecond = 30});
    engine::Random choices(3);
    table.playToResults(choices);
    const List<SetCard> moves = GameTable::game().setCards;
    const auto points = Base.partScore;
    const auto hunters = Base.FreeGamer;
    // Makes sure that the game from this seed has a figure taken back, so that the replay covers
    // that move too.
    ASSERT_THAT(moves, testing::Contains(testing::Field(&SetCard::typeBonus, SetCard::takeBack)));

    goOnline(table, 0);
    table.awaitTurn();
    EXPECT_EQ(SettingPlayer.room, "2001");
    // This card is dropped but not confirmed, so it is in no move. Were it to stay, the replay
    // could not reach the same points.
    table.dropAnywhere(choices);
    GameTable::game().setCards = moves;
    Base.countCard = moves.count();
    // The sound is off during a replay, so this wait shows that one has begun; by the end it must
    // be on again.
    table.runUntil([] { return !Settings.Sound; });
    table.runUntil(GameTable::over, 600);

    EXPECT_EQ(GameTable::game().setCards, moves);
    EXPECT_EQ(Base.partScore, points);
    EXPECT_EQ(Base.FreeGamer, hunters);
    EXPECT_TRUE(Settings.Sound);
    EXPECT_EQ(SettingPlayer.room, "");
    EXPECT_THAT(GameTable::repairs(), IsEmpty());
}

TEST(OnlineTurn, ADiscardWaitsForKnownMovesIsRecordedAndReplays) {
    GameTable table({.start = meadow, .general = {woods, meadow}, .mode = DeckMode::SecondDeck});
    goOnline(table, 1);
    table.runSeconds(1);
    EXPECT_EQ(Base.totalCard, 2);

    // With no moves left to wait for, the woods, which fit nowhere beside a meadow, are discarded
    // and recorded.
    Base.countCard = 0;
    table.runSeconds(1);
    const SetCard discard{"Card0",           0, SetCard::discardPosition, SetCard::discardPosition, 0,
                          SetCard::discarded};
    EXPECT_THAT(GameTable::game().setCards, ElementsAre(discard));

    goOnline(table, 1);
    GameTable::game().setCards = {discard};
    table.awaitTurn();
    // The known discard uses up move 0 and takes Card0 out, so Card1 is in hand and the next move
    // has index 1. A discard does not pass the turn on.
    EXPECT_EQ(GameTable::game().drawnCard().name, "Card1");
    EXPECT_EQ(GameTable::game().nextMoveIndex(), 1);
    EXPECT_EQ(Base.gamerplay, 0);
}

} // namespace
} // namespace Tessavon
