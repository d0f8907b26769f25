/*
 * Plays short games on tables whose start card and deck are spelled out, and compares the counters
 * in Base with values that can be worked out by hand. The cards come up in the order listed, so
 * the course of a game is known beforehand. play carries a move through to its end, while drop,
 * confirmCard, tapSpot and confirm stop at a step in between, which is where cancelling, pausing
 * and taking back have to be tried.
 */
#include "support/game_table.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;
using testing::IsEmpty;

const std::string meadow = "field 0 1 2 3";
const std::string woods = "forest 0 1 2 3";

Game& game() {
    return GameTable::game();
}

TEST(Deck, HoldsTheChosenSetsWithTheBonusCardsLast) {
    const GameTable table({.mode = DeckMode::BothDecks,
                           .additions = {Addition::SecondSet, Addition::RandomCards},
                           .options = {RuleOption::LimitedTable}});
    std::vector<std::pair<CardSetId, CardRole>> runs;
    for (const DeckCard* card : game().card)
        runs.emplace_back(card->face->set, card->face->role);
    // One entry is left for each unbroken run, so a set whose cards were split up would appear
    // twice and the comparison would fail.
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    decltype(runs) expected;
    for (const CardRole role : {CardRole::General, CardRole::Bonus})
        for (const CardSetId set :
             {CardSetId::Base, CardSetId::Second, CardSetId::Addition1, CardSetId::Addition4})
            expected.emplace_back(set, role);
    EXPECT_EQ(runs, expected);
    // The general cards come first, so their number is also the index of the first bonus card.
    EXPECT_EQ(game().card[game().totalCard]->face->role, CardRole::Bonus);
    EXPECT_EQ(game().card[7]->name, "Card7");

    int classified = 0;
    for (const TypeCard& type : game().typecards)
        classified += type.amount;
    // The amounts of the types add up to the whole deck, so no card is left out or counted twice.
    EXPECT_EQ(classified, game().card.count());
    EXPECT_EQ(game().typecards.count(), 24);
}

TEST(Deck, ACardThatFitsNowhereGoesBackOnceAndThenLeaves) {
    GameTable table({.start = meadow, .general = {woods, meadow, meadow}});
    // Three cards less the discarded woods leave 2, and the card in hand is among them. Nobody has
    // laid anything, so the first seat keeps the turn and no move is recorded.
    EXPECT_EQ(game().drawnCard().name, "Card1");
    EXPECT_EQ(Base.totalCard, 2);
    EXPECT_EQ(Base.gamerplay, 0);
    EXPECT_THAT(game().setCards, IsEmpty());
}

TEST(Deck, APauseNeverLeavesADiscardedCardInHand) {
    GameTable table({.start = meadow, .general = {meadow, meadow, woods}});
    // Card 2 is the woods, which fit nowhere; with the flag below already set they leave the deck
    // instead of going back to it.
    game().draw(2);
    game().destroycardnofreecell = true;
    table.runFrames();
    ASSERT_EQ(Base.Stages, Stage::Redraw);
    // At this stage the old card is gone and the next is not drawn yet. A pause here must still
    // end with SelectCard on a card that exists.
    game().PauseGame(true);
    EXPECT_NE(game().card[Base.SelectCard], nullptr);
}

TEST(BonusCard, IsEarnedOnceAndNotCancelledByAnotherForestsFire) {
    GameTable table({.start = meadow,
                     .general = {"forest 0: FireForest | field 1 2 3", "forest 1: Crystal | field 0 2 3",
                                 "forest 2 | forest 3 | field 0 1", meadow},
                     .bonus = {"forest 1: Crystal | field 0 2 3", meadow}});
    table.play({{1, 0}, 0});
    table.play({{0, 1}, 0});
    // This card closes two separate forests: side 2 meets the one with the fire at (1, 0), side 3
    // the one with the crystal at (0, 1). The fire burns only its own, so the crystal earns a
    // bonus card and the first seat stays on turn.
    table.play({{1, 1}});
    EXPECT_EQ(Base.gamerplay, 0);
    EXPECT_TRUE(game().bonusCardDrawn());

    table.play({{2, 0}});
    EXPECT_EQ(Base.gamerplay, 1);
    EXPECT_FALSE(game().bonusCardDrawn());
    // Three of the four general cards and one of the two bonus cards have been laid. The bonus
    // card's own crystal lies in an open forest and earns nothing yet.
    EXPECT_EQ(std::pair(Base.totalCard, Base.totalBonusCard), std::pair(1, 1));
}

TEST(BonusCard, IsNotEarnedByACrystalThatBurnsOrWhenNoneIsLeft) {
    const std::string closer = "forest 3 | field 0 1 2";
    // In both setups the first card closes the crystal's forest. In one the same forest holds a
    // fire, in the other there is no bonus card to give, so the turn passes on.
    for (const support::TableSetup& setup :
         {support::TableSetup{"forest 1: Crystal FireForest | field 0 2 3", {closer, meadow}, {meadow}},
          support::TableSetup{"forest 1: Crystal | field 0 2 3", {closer, meadow}}}) {
        GameTable table(setup);
        table.play({{1, 0}, 0});
        EXPECT_EQ(Base.gamerplay, 1);
        EXPECT_FALSE(Base.AdditionalCard);
    }
}

TEST(ExtraHunter, IsGrantedOnceHoweverOftenTheCardIsLaid) {
    GameTable table({.start = meadow, .general = {"forest 1: AdditionalGamer | field 0 2 3"}});
    table.drop({1, 0});
    table.confirmCard();
    table.cancel();
    // Cancelling takes the granted hunter away again, so the second confirmation brings 5 to 6 and
    // not to 7.
    EXPECT_EQ(Base.FreeGamer[0], 5);
    table.confirmCard();
    EXPECT_EQ(Base.FreeGamer[0], 6);
}

class Shaman : public testing::Test {
protected:
    /// The first seat has a hunter on a field with a mammoth, and lays the Shaman on another field.
    Shaman() {
        // The forest from side 1 to side 3 cuts the start in two. The mammoth and this hunter are
        // in the field above it, while the Shaman's card joins the field below.
        table.play({{0, 1}, 0});
        table.play({{0, -1}});
        hunter = GameTable::area(1, 0).gamer[0];
        table.drop({0, -2});
        table.confirmCard();
    }

    GameTable table{{.start = "forest 1 3 | field 0: Mammoth | field 2",
                     .general = {meadow, meadow, meadow + ": Shaman"}}};
    Ref<Gamer> hunter;
};

TEST_F(Shaman, TakesAFigureBackWhichThenScoresNothing) {
    table.tapBoard(hunter->position());
    // The first confirmation settles the taking back, the second the figure step after it, in
    // which no figure is set.
    table.confirm();
    table.confirm();
    table.awaitTurn();
    EXPECT_EQ(Base.FreeGamer[0], 5);
    EXPECT_EQ(Base.Score[0], 0);
    EXPECT_FALSE(GameTable::area(1, 0).CheckGamer(0));
    EXPECT_EQ(GameTable::area(1, 0).BusyCollider(), Majority::Nobody);
    const SetCard& move = game().setCards.back();
    EXPECT_EQ(move.typeBonus, SetCard::takeBack);
    EXPECT_EQ(Vec2(move.parX, move.parY), Vec2(hunter->position()));
}

TEST_F(Shaman, ASecondTapOrAPauseLeavesTheFigure) {
    table.tapBoard(hunter->position());
    table.tapBoard(hunter->position());
    EXPECT_FALSE(game().remuveGamers[0]->click);
    table.tapBoard(hunter->position());
    // A tap 0.6 beside the figure misses it and leaves the choice as it was, whereas a tap on the
    // figure switches the choice.
    table.tapBoard(Vec2(hunter->position()) + Vec2(0.6F, 0));
    EXPECT_TRUE(game().remuveGamers[0]->click);
    table.confirm();
    EXPECT_EQ(Base.FreeGamer[0], 5);

    // The move is still open, so the pause undoes the taking back as well: the free hunters go
    // from 5 to 4, and the hunter stays to score its field.
    table.setBackground(true);
    EXPECT_EQ(Base.FreeGamer[0], 4);
    table.setBackground(false);
    table.awaitTurn();
    table.play({{0, -2}});
    EXPECT_EQ(Base.Score[0], 2);
    EXPECT_EQ(game().setCards.back().typeBonus, SetCard::noBonus);
}

TEST(Pause, TakesBackAnUnconfirmedMoveWithoutATrace) {
    GameTable table({.start = "forest 1 | field 0 2 3", .general = {"forest 3 | field 0 1 2"}});
    table.drop({1, 0});
    table.confirmCard();
    table.tapSpot(0);
    // The card is confirmed but the figure on it is not, so the pause has to undo both. What
    // remains is the start with its 4 free cells and all 5 hunters.
    table.setBackground(true);
    table.runSeconds(1);
    EXPECT_EQ(Base.Stages, Stage::StartTurn);
    EXPECT_FALSE(game().Newcard);
    EXPECT_EQ(Base.FreeGamer[0], 5);
    EXPECT_EQ(FreeCell::all().count(), 4);
    EXPECT_EQ(game().LastCardGamer[0]->position(), Game::outOfSight);

    table.setBackground(false);
    table.awaitTurn();
    table.play({{1, 0}, 0});
    // The closed forest of two cards gives 4 points, so nothing of the move that was taken back
    // has been scored.
    EXPECT_EQ(Base.Score[0], 4);
    EXPECT_EQ(Base.logs, "\nPause true \nPause false \n");
}

TEST(Pause, ThatThePlayerMadeOutlastsAMinimisedWindow) {
    GameTable table({.start = meadow, .general = {meadow, meadow}});
    table.drop({1, 0});
    table.tap("Pause");
    table.setBackground(true);
    // Coming back to the window must not lift the pause that the player chose. The log has a
    // single pause in the end, so minimising a paused game adds none.
    table.setBackground(false);
    table.runSeconds(1);
    EXPECT_TRUE(Base.PauseGame);
    EXPECT_TRUE(game().Pause->active());
    EXPECT_EQ(Base.Stages, Stage::StartTurn);

    table.tap("Resume");
    table.awaitTurn();
    table.play({{1, 0}});
    EXPECT_EQ(Base.logs, "\nPause true \nPause false \n");
}

TEST(Interstitial, IsDueOnlyAtEveryFifthCardAfterTheFirstSeven) {
    GameTable table({.start = meadow, .general = std::vector(17, meadow)});
    std::vector<int> dueAt;
    for (int x = 1; !GameTable::over(); ++x) {
        Base.timeGame = 100;
        table.play({{x, 0}});
        // A value below the 100 set before the move shows that the time was started again. After n
        // cards 17 - n are left, so the only hit is card 12 with 5 left; card 7 with 10 left is
        // too early.
        if (Base.timeGame < 100) dueAt.push_back(Base.totalCard);
    }
    EXPECT_THAT(dueAt, testing::ElementsAre(5));
}

TEST(FinishedBoard, PicksOutWhatTheChosenSeatHasWon) {
    GameTable table(
        {.start = "forest 1 3 | field 0: Deer | field 2", .general = {meadow, meadow + ": LittleTrap"}});
    table.play({{0, 1}, 0});
    table.play({{0, -1}});
    const auto look = [&](int seat) {
        game().LookPlayer(seat);
        // The colours get time to finish changing before they are compared with plain white.
        table.runSeconds(2);
        std::vector<bool> lit;
        for (const int card : {1, 2})
            lit.push_back(GameTable::area(card, 0).SpriteCollider[0]->renderer->color == Color::white());
        lit.push_back(GameTable::area(1, 0).gamer[0]->standing());
        return lit;
    };
    // The first seat's field, the second's trap, and the first seat's hunter.
    EXPECT_THAT(look(0), testing::ElementsAre(true, false, true));
    EXPECT_THAT(look(1), testing::ElementsAre(false, true, false));
    // Choosing the same seat again drops the choice, so both areas are lit, but the hunter does
    // not stand up again.
    EXPECT_THAT(look(1), testing::ElementsAre(true, true, false));
}

} // namespace
} // namespace Tessavon
