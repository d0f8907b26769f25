/*
 * Checks how a computer player judges the cards still to come: first the odds as a bare formula,
 * then the counts and decisions that CardCounter draws from a trial on a small board. The odds
 * read the deck size from the process-wide Base, so the first test resets that state before
 * setting it. The other tests lay the drawn card while the fixture is built and make a counter
 * from a trial for the seat and level in question.
 */
#include "bots/card_counter.h"
#include "positions.h"
#include "state/process_state.h"

#include <gtest/gtest.h>

namespace Tessavon::test {
namespace {

using enum AreaKind;

TEST(Probability, IsHypergeometricOverTheSeatsShareOfTheDeck) {
    struct Case {
        int wanted, needed, draws;
        double chance;
    };
    resetProcessState();
    Base.totalCard = 11; // ten beside the drawn card, of which each of two seats gets five
    // Of three wanted among ten, two draws miss all in 21 of 45 ways. With four wanted, 6 of the
    // 252 hands of five hold none and 4 * 15 = 60 hold one, which leaves the rest for two or more.
    // Nine draws give no more than allDraws, since a seat gets only five.
    for (const Case& expected : std::vector<Case>{{1, 1, allDraws, 0.5},
                                                  {1, 1, 9, 0.5},
                                                  {3, 1, 2, 1 - 21.0 / 45},
                                                  {4, 2, 5, 1 - (6.0 + 60) / 252},
                                                  {8, 1, 5, 1},
                                                  {1, 2, 5, 0},
                                                  {9, 5, 5, 0},
                                                  {0, 0, 1, 1}})
        EXPECT_NEAR(Probability(expected.wanted, expected.needed, expected.draws), expected.chance, 1e-12)
            << expected.needed << " of " << expected.wanted << " in " << expected.draws;

    Base.totalCard = 0;
    EXPECT_EQ(Probability(3, 0, allDraws), 0);
}

/// A forest runs from the start card through the drawn one, and is open at (-1, 0) and (2, 0).
class Counting : public testing::Test {
protected:
    static constexpr const char* forestBand = "forest 1 3 | field 0 | field 2";

    Counting() { table_.tryCard(); }

    static Colliders& forest() { return *PositionTable::game().Newcard->ConstantCollider[0]; }

    PositionTable table_{{forestBand, {}, {forestBand, {1, 0}}, {forestEnd, forestCorner}}};
};

TEST_F(Counting, CountsEachCardOnceAndAnExpertPrefersThoseThatEndTheArea) {
    const Trial trial = PositionTable::seenBy(0, Level::Expert);
    const CardCounter counter(trial);
    // Fifteen ends, fifteen corners and one band have a forest side; a corner fits in two turns
    // but counts once.
    EXPECT_EQ(counter.CheckCards({Forest, None, None, None}), 31);
    EXPECT_EQ(counter.CheckCards({Forest, None, None, None}, Forest), 15 + 10);
    EXPECT_EQ(counter.CheckCards({None, None, Forest, Forest}), 15);
    EXPECT_EQ(counter.CheckCards({River, None, None, None}), 0);
    EXPECT_EQ(counter.CheckCards({Blocked, None, None, None}), 0);
}

TEST_F(Counting, OnlyAnExpertCountsTheHolesAwayFromTheCard) {
    const auto fitting = [](Level level, Foresight foresight = {}) {
        return CardCounter(PositionTable::seenBy(0, level, foresight)).CheckCard(forest());
    };
    EXPECT_EQ(fitting(Level::Skilled), 0);
    EXPECT_EQ(fitting(Level::Expert), 20);
    EXPECT_EQ(fitting(Level::Expert, {.spareEdges = 0}), 25);
}

TEST_F(Counting, TheFewerHuntersAreLeftTheBetterTheOddsMustBe) {
    const auto relies = [](Level level, int fittingCards) {
        return CardCounter(PositionTable::seenBy(0, level)).CheckSelCard(forest(), fittingCards, false);
    };
    EXPECT_TRUE(relies(Level::Casual, 0));
    EXPECT_FALSE(relies(Level::Skilled, 3));
    EXPECT_TRUE(relies(Level::Skilled, 8));
    // Nothing in relies restores this, so it comes last: with one hunter left, the eight cards
    // that sufficed above no longer do.
    Base.FreeGamer[0] = 1;
    EXPECT_FALSE(relies(Level::Skilled, 8));
}

} // namespace
} // namespace Tessavon::test
