/*
 * Lets a computer player move on small prepared boards and checks the cell, the figure and its
 * recovery from pauses and errors. A test builds a BotTable, usually calls handOver to start the
 * turn for the computer, and then awaitMove to run frames until a card is set. Base.testcomp tells
 * when the player is trying cells, and tests write Base and SettingPlayer directly to arrange
 * special cases.
 */
#include "board/turn.h"
#include "bots/player_bot.h"
#include "positions.h"
#include "state/setting_player.h"

#include <gmock/gmock.h>

#include <set>

namespace Tessavon::test {
namespace {

using testing::IsEmpty;

class BotTable : public PositionTable {
public:
    using PositionTable::PositionTable;

    /// Starts the turn anew, with the computer in the seat to move.
    void handOver(Level level) {
        SettingPlayer.comp[Base.gamerplay] = true;
        SettingPlayer.complvl[Base.gamerplay] = static_cast<int>(level);
        game().AnimPause();
        runUntil([] { return Base.testcomp; });
    }

    // Compares with the count at the time of the call, so a move that was set earlier does not end
    // the wait.
    SetCard awaitMove() {
        const int movesBefore = game().setCards.count();
        runUntil([&] { return game().setCards.count() > movesBefore; });
        EXPECT_THAT(repairs(), IsEmpty());
        return game().setCards.back();
    }
};

/// The drawn card can complete an unclaimed forest at (1, 0), which is worth 6.4; anywhere else it is worth
/// 3.2 or less.
Position forestToComplete() {
    // The start card opens its forest on side 1 and the drawn card on side 3, so unturned at (1,
    // 0) the two ends close each other.
    return {"forest 1 | field 0 2 3", {}, {"forest 3 | field 0 1 2", {1, 0}}};
}

TEST(PlayerBot, AStrongPlayerTakesTheBestTrialAndAWeakOneAnyThatIsNearIt) {
    const auto cellsChosen = [](Level level) {
        BotTable table(forestToComplete());
        std::set<std::pair<float, float>> cells;
        // All attempts share one table, as handOver restarts the turn. Twelve give a weak player
        // room to vary, while a strong one must name the same cell each time.
        for (int attempt = 0; attempt < 12; ++attempt) {
            table.handOver(level);
            table.runUntil([] { return !Base.testcomp; });
            const Vec3 place = BotTable::game().Newcard->position();
            cells.emplace(place.x, place.y);
        }
        return cells;
    };
    EXPECT_THAT(cellsChosen(Level::Skilled), testing::ElementsAre(std::pair(1.0F, 0.0F)));
    EXPECT_GT(cellsChosen(Level::Novice).size(), 2U);
}

TEST(PlayerBot, APauseRemovesTheTrialCardAndTheSearchStartsOver) {
    // At 500 frames a second, six frames last 12 ms, which leaves the search still under way when
    // the pause comes; the ASSERT below makes sure of it.
    BotTable table(forestToComplete(), {.framesPerSecond = 500});
    table.handOver(Level::Expert);
    table.runFrames(6);
    ASSERT_TRUE(Base.testcomp);

    BotTable::game().PauseGame(true);
    table.runSeconds(0.2);
    EXPECT_FALSE(BotTable::game().Newcard);
    // These are the cells around the start card alone; those that a trial card opened must go with
    // it.
    EXPECT_EQ(FreeCell::all().count(), 4);

    BotTable::game().PauseGame(false);
    const SetCard move = table.awaitMove();
    EXPECT_EQ(move.positionX, 1);
    EXPECT_EQ(move.gamerNomber, 0);
}

TEST(PlayerBot, AFailedTrialIsLoggedAndTheTurnStartsOver) {
    class Stumbler final : public PlayerBot {
    public:
        using PlayerBot::PlayerBot;

    private:
        void DifficultClose() override {
            // Equality makes only the third call fail. With >= the repeated turn would fail as
            // well, and no move would ever come.
            if (++trials_ == 3) throw std::runtime_error("Stumbled");
        }
        int trials_ = 0;
    };

    BotTable table(forestToComplete());
    BotTable::game().player[0]->get<PlayerBot>().destroy();
    BotTable::game().player[0]->add<Stumbler>(0);
    table.handOver(Level::Expert);
    EXPECT_EQ(table.awaitMove().positionX, 1);
    EXPECT_EQ(table.log.take("Stumbled"), 1);
}

TEST(PlayerBot, ACellTakenFromThePoolCountsTheCardsAfresh) {
    BotTable table(forestToComplete());
    FreeCell& cell = *FreeCell::find({1, 0, 0});
    cell.countnocard = 7;
    cell.Remuve();
    FreeCell& reused = FreeCell::take({0, 5, 0});
    // Unless the pool hands back the very same cell, the check below would prove nothing about
    // reuse.
    ASSERT_EQ(&reused, &cell);
    EXPECT_EQ(reused.countnocard, FreeCell::notCounted);
}

TEST(PlayerBot, ConfirmsACardThatAPersonLaidBeforeItTookTheSeatOver) {
    BotTable table(forestToComplete());
    table.drop({1, 0});
    table.confirmCard();
    // Sets only the switch instead of calling handOver, which would start the turn anew although
    // the card is already laid.
    SettingPlayer.comp[0] = true;
    EXPECT_EQ(table.awaitMove().gamerNomber, SetCard::noFigure);
}

TEST(PlayerBot, BuildsNoHutInPlaceOfAHunterThatItDoesNotHave) {
    // The plan counts on the forest's extra hunter, who went to whoever laid that card.
    BotTable table({"forest 0: AdditionalGamer | field 1 2 3",
                    {},
                    {"forest 2 | river 0 | field 00 01 1 3 | hut 0: Lake Fish", {0, 1}}});
    Base.FreeGamer[0] = 0;
    table.handOver(Level::Skilled);
    const auto& pieces = BotTable::game().Newcard->ConstantCollider;
    // Puts the hut's figure place one figure width from the forest's, so that a choice by nearness
    // could mistake one for the other. Piece 3 is the hut, as pieces follow the order of the
    // card's text.
    pieces[3]->posGamer->setLocalPosition(pieces[0]->posGamer->localPosition() + Vec3(0, figureWidth, 0));

    const SetCard move = table.awaitMove();
    EXPECT_EQ(move.positionY, 1);
    EXPECT_EQ(move.gamerNomber, SetCard::noFigure);
}

TEST(PlayerBot, AShamanCallsHomeOnlyAHunterWhoIsWasted) {
    const auto takesBack = [](const char* stock) {
        BotTable table({meadow,
                        {{forestEnd, {0, 1}, 0}, {meadow, {0, -1}}},
                        {"field 0 1 2 3: Shaman", {1, 0}},
                        {stock, stock}});
        table.handOver(Level::Expert);
        return table.awaitMove().typeBonus == SetCard::takeBack;
    };
    // Seat 0's hunter stands in a forest that another forest end can close. With thirty such ends
    // in stock he is worth leaving; with thirty springs nothing can finish his forest, so he is
    // called back.
    EXPECT_FALSE(takesBack(forestEnd));
    EXPECT_TRUE(takesBack(spring));
}

} // namespace
} // namespace Tessavon::test
