#include "board/card.h"
#include "menus/buttons.h"
#include "platform/files.h"
#include "services/analytics/analytics.h"
#include "state/records/companion_records.h"
#include "state/records/record_file.h"
#include "state/records/saved_game_record.h"
#include "state/save.h"
#include "support/game_table.h"

#include <gmock/gmock.h>

#include <set>

namespace Tessavon {
namespace {

using support::GameTable;

/// What a player could tell about the table, and what decides the rest of the game.
struct Table {
    std::vector<std::tuple<std::string, float, float, int>> cards; ///< Name, place and quarter turns.
    /// For each area: its kind, card parts, features, standing figures, and whether it has scored.
    std::multiset<std::tuple<int, int, int, int, bool>> areas;
    std::set<std::pair<long, long>> freeCells;
    PerSeat<Array<int, areaKindCount>> points;
    PerSeat<int> hunters, huts;
    int mover = 0;
    std::string drawn;

    bool operator==(const Table&) const = default;
};

Table tableNow() {
    Table table;
    for (const Ref<Card>& card : GameTable::game().SellectCard) {
        table.cards.emplace_back(card->object().name(), card->position().x, card->position().y, card->r);
        for (const Ref<Colliders>& area : card->areas()) {
            const auto standing = std::ranges::count_if(area->gamer, [](const Ref<Gamer>& figure) {
                return !figure->closeAnimal && figure->standing();
            });
            table.areas.emplace(static_cast<int>(area->typecollider), area->CheckPol(), area->animals.count(),
                                static_cast<int>(standing), area->clossed);
        }
    }
    for (const Ref<FreeCell>& cell : FreeCell::all())
        table.freeCells.emplace(std::lround(cell->position().x), std::lround(cell->position().y));
    table.points = Base.partScore;
    table.hunters = Base.FreeGamer;
    table.huts = Base.FreeHut;
    table.mover = Base.gamerplay;
    table.drawn = GameTable::game().drawnCard().name;
    return table;
}

/// A game of three that has been played for some moves and then paused with the back key, which saves it.
class PausedGame : public GameTable {
public:
    /// With `deckUsedUp`, the cards left are taken away before the pause.
    explicit PausedGame(bool deckUsedUp = false) : GameTable({.players = 3}) {
        // As if the program had run before, so that its next start keeps the saved game.
        Analytics::LoadVersion();
        engine::Random choices(5);
        for (int move = 0; move < 9; ++move)
            playAnyMove(choices);
        if (deckUsedUp) Base.totalCard = Base.totalBonusCard = 0;
        pressBack();
    }
};

void continueFromMenu(GameTable& table) {
    table.restart();
    table.openMenu();
    table.tap(Buttons::continueButton);
    table.waitForScene("Game");
}

TEST(SavedGame, ContinuesAfterARestartWithTheSameTable) {
    PausedGame table;
    ASSERT_TRUE(Save::hasSavedGame());
    const Table before = tableNow();

    continueFromMenu(table);
    table.runUntil([] { return Base.Stages == Stage::LayCard; });
    EXPECT_TRUE(tableNow() == before);
    EXPECT_THAT(GameTable::repairs(), testing::IsEmpty());
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Base.Score[seat], before.points[seat][0] + before.points[seat][1] + before.points[seat][2] +
                                        before.points[seat][3]);
}

TEST(SavedGame, WithTheDeckUsedUpContinuesToTheSameFinalScoring) {
    PerSeat<int> resumed;
    {
        PausedGame table(true);
        table.tap("Resume");
        table.runUntil(GameTable::over);
        resumed = Base.Score;
    }
    PausedGame table(true);
    ASSERT_TRUE(Save::hasSavedGame());
    continueFromMenu(table);
    table.runUntil(GameTable::over);
    EXPECT_EQ(Base.Score, resumed);
    EXPECT_GT(Base.Score[0] + Base.Score[1] + Base.Score[2], 0);
}

TEST(SavedGame, ContinuedAgainAndAgainEndsWithEveryMoveInItsMoveFile) {
    GameTable table({.players = 3});
    Analytics::LoadVersion();
    engine::Random choices(3);
    List<SetCard> laid;
    for (int stretch = 0; stretch < 3; ++stretch) {
        for (int move = 0; move < 6; ++move) {
            table.playAnyMove(choices);
            laid.push_back(GameTable::game().setCards.back());
        }
        // The last stretch ends with the deck used up, so that the game goes on at its final scoring.
        if (stretch == 2) Base.totalCard = Base.totalBonusCard = 0;
        table.pressBack();
        continueFromMenu(table);
    }
    table.runUntil(GameTable::over);
    const std::optional<records::SaveCards> file = records::RecordFile<records::SaveCards>::read();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->setCards, laid);
    EXPECT_THAT(GameTable::repairs(), testing::IsEmpty());
}

// Moves that are not those of the saved table would leave the next move unrecorded.
TEST(SavedGame, TakesNoMovesThatDoNotMatchItsTable) {
    PausedGame table;
    std::optional<List<SetCard>> moves = Save::readSavedMoves();
    ASSERT_TRUE(moves);
    moves->pop_back();
    ASSERT_TRUE(Save::writeSavedMoves(*moves));

    continueFromMenu(table);
    table.runUntil([] { return Base.Stages == Stage::LayCard; });
    EXPECT_EQ(table.log.take("saved moves are not those"), 1);
    EXPECT_THAT(GameTable::game().setCards, testing::IsEmpty());
}

// A saved game that cannot be laid out again stays on disk for a later version, and the player is back at
// the menu with the table untouched.
TEST(SavedGame, ThatIsDamagedOrDoesNotFitLeavesThePlayerAtTheMenu) {
    using Spoil = void (*)(records::Cards&);
    const std::vector<std::pair<const char*, Spoil>> cases{
        {"a card that the deck lacks", [](records::Cards& saved) { saved.nameCards[2] = "999(Clone)"; }},
        {"a card with other pieces",
         [](records::Cards& saved) { saved.cards[3].constantCollider.pop_back(); }},
        {"another start", [](records::Cards& saved) { saved.nameCards[0] = "Card1(Clone)"; }},
        {"other seats",
         [](records::Cards& saved) {
             saved.totalplayer = 3;
             saved.partScore.emplace_back();
         }},
    };
    PausedGame table;
    const std::optional<records::Cards> good = Save::readSavedGame();
    ASSERT_TRUE(good);
    for (const auto& [name, spoil] : cases) {
        records::Cards saved = *good;
        spoil(saved);
        ASSERT_TRUE(Save::writeSavedGame(saved)) << name;
        const platform::Path file = table.data.path() / "qwerty" / "qwertySG.sv";
        const std::optional<std::string> bytes = platform::readFile(file);

        continueFromMenu(table);
        table.runFrames(5);
        EXPECT_EQ(GameTable::scene(), "Menu") << name;
        EXPECT_EQ(table.log.take("does not fit"), 1) << name;
        EXPECT_EQ(platform::readFile(file), bytes) << name;
    }

    const platform::Path file = table.data.path() / "qwerty" / "qwertySG.sv";
    ASSERT_TRUE(platform::writeFile(file, "not a saved game"));
    continueFromMenu(table);
    table.runFrames(5);
    EXPECT_EQ(GameTable::scene(), "Menu");
    EXPECT_EQ(table.log.take("damaged"), 1);
    EXPECT_EQ(platform::readFile(file), "not a saved game");
}

} // namespace
} // namespace Tessavon
