/*
 * Checks the values that the bots' advice gives a trial card, for its forests, rivers, fields and
 * hut areas and for the holes beside it. A case names a position, the piece to weigh and the
 * verdicts expected for several seats and levels. The card is tried once and then weighed anew for
 * each verdict. In a position seat 0 makes the first move and the seats take turns.
 */
#include "bots/advice/field_advice.h"
#include "bots/advice/forest_advice.h"
#include "bots/advice/hole_advice.h"
#include "bots/advice/hut_advice.h"
#include "bots/advice/river_advice.h"
#include "positions.h"

#include <gtest/gtest.h>

// Every number here was worked out by hand from the weights.

namespace Tessavon::test {
namespace {

using enum Level;

// The score is for the trial as it stands, figureValue for setting a figure on the piece, which
// the advice leaves in comptestscore.
struct Verdict {
    int seat;
    Level level;
    float score;
    float figureValue = 0;
};

/// In place of a piece: the holes beside the card.
constexpr int holes = -1;

struct Case {
    const char* name;
    Position position;
    int piece;
    std::vector<Verdict> verdicts;
};

void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

float scoreOf(const Trial& trial, int piece) {
    float score = 0;
    // The comparison with holes comes first because -1 must not be used as an index.
    switch (piece == holes ? AreaKind::None : trial.card.ConstantCollider[piece]->typecollider) {
    case AreaKind::Forest: ForestAdvice(trial, piece, score).weigh(); break;
    case AreaKind::River: RiverAdvice(trial, piece, score).weigh(); break;
    case AreaKind::Field: FieldAdvice(trial, piece, score).weigh(); break;
    case AreaKind::Hut: HutAdvice(trial, piece, score).weigh(); break;
    default: HoleAdvice(trial, score).weigh(FreeCell::all());
    }
    return score;
}

float takeFigureValue(const Trial& trial, int piece) {
    // Reading also clears the value, so the next verdict on the same card starts from 0.
    return piece == holes ? 0 : std::exchange(trial.card.ConstantCollider[piece]->comptestscore, 0.0F);
}

class Advice : public testing::TestWithParam<Case> {};

TEST_P(Advice, WeighsTheTrial) {
    PositionTable table(GetParam().position);
    table.tryCard();
    for (const Verdict& verdict : GetParam().verdicts) {
        SCOPED_TRACE(testing::Message()
                     << "seat " << verdict.seat << ", level " << static_cast<int>(verdict.level));
        const Trial trial = PositionTable::seenBy(verdict.seat, verdict.level);
        // This has to run before the next line, which takes the figure value it leaves behind.
        EXPECT_NEAR(scoreOf(trial, GetParam().piece), verdict.score, 1e-3);
        EXPECT_NEAR(takeFigureValue(trial, GetParam().piece), verdict.figureValue, 1e-3);
    }
}

constexpr const char* forestEast = "forest 1 | field 0 2 3";
constexpr const char* springEast = "river 1 | field 0 10 11 2 3 | hut 1";

// Seat 0's hunter holds a forest over (0, 0) and (1, 0). A drawn card with forest 3 ends it, and
// one with forest 1 3 leads it on.
Position ownForestThen(const char* drawn) {
    return {forestEast, {{"forest 1 3: Crystal Mushroom | field 0 | field 2", {1, 0}, 0}}, {drawn, {2, 0}}};
}

/// The card leads a forest to the hole at (1, 2), where a rich forest of seat 1 ends too.
Position forestsAtOneHole(int ownFigure, std::vector<std::string> stock) {
    // The drawn card's side 2 meets the card at (0, 1) and its side 1 faces the hole; the
    // mushrooms face the hole from below. ownFigure decides whether seat 0 already holds the left
    // forest, and stock which cards are left to fill the hole.
    return {
        meadow,
        {{forestEnd, {0, 1}, ownFigure}, {"forest 0: Mushroom Mushroom Mushroom | field 1 2 3", {1, 1}, 0}},
        {"forest 1 2 | field 0 3", {0, 2}},
        std::move(stock)};
}

Position riverEnded(int figure) {
    // Figure 0 stands in the river and 3 in the hut area. The drawn card ends both.
    return {springEast,
            {{"river 1 3: Fish Idol | field 0 10 31 | field 11 2 30 | hut 1 3", {1, 0}, figure}},
            {"river 3: Fish | field 0 1 2 30 31 | hut 3", {2, 0}}};
}

Position ownFieldThen(const std::string& features) {
    return {meadow, {{"field 0 1 2 3: Deer", {1, 0}, 0}}, {"field 0 1 2 3: " + features, {2, 0}}};
}

/// Seat 0 has a deer and seat 1 two mammoths, in fields that a card at (1, 1) would join.
Position fieldsAtOneHole(Vec2 cell) {
    // The meadow at (0, 2) carries seat 0's field up. At (1, 1) the drawn card touches both fields
    // and joins them now; at (1, 2) it touches seat 0's alone and leaves the hole between them.
    return {"forest 0 1 2 3",
            {{"forest 2 | field 0 1 3: Deer", {0, 1}, 1},
             {"forest 3 | field 0 1 2: Mammoth Mammoth", {1, 0}, 1},
             {meadow, {0, 2}}},
            {meadow, cell}};
}

// A Novice gives a rival's completed forest 0, a Casual -7.6, and joining a rival's forest counts
// for the Skilled but not for the Casual. JoinedLater and Hopeless differ in the stock alone: with
// no card left to join the forests, the Skilled value falls from 2.2 to 0.
std::vector<Case> forestCases() {
    return {
        {"Completed",
         ownForestThen("forest 3: Mushroom | field 0 1 2"),
         0,
         {{0, Novice, 14.3F}, {0, Casual, 10.3F}, {1, Novice, 0}, {1, Casual, -7.6F}}},
        {"SetOnFire",
         ownForestThen("forest 1 3: FireForest | field 0 | field 2"),
         0,
         {{0, Casual, -8}, {1, Casual, 8}}},
        {"Joined",
         {meadow,
          {{forestEast, {0, 1}, 0}, {"forest 0: Mushroom | field 1 2 3", {1, 0}, 0}},
          {"forest 2 3 | field 0 1", {1, 1}}},
         0,
         {{0, Casual, 0}, {0, Skilled, 1.5F}, {1, Skilled, -1.5F}}},
        {"Unclaimed",
         {forestEast, {}, {"forest 1 3: Crystal | field 0 | field 2", {1, 0}}},
         0,
         {{0, Novice, 0, 5.9F}, {0, Skilled, 0, 6}}},
        {"JoinedLater",
         forestsAtOneHole(0, {forestCorner, forestCorner}),
         0,
         {{0, Skilled, 2.2F}, {0, Expert, 5.13F}, {1, Skilled, -2}, {1, Expert, -5}}},
        {"CreepingUp",
         forestsAtOneHole(Card::noFigure, {forestCorner, forestCorner}),
         0,
         {{0, Casual, 0, 4.9F}, {0, Skilled, 0, 8.3F}, {1, Skilled, 0, 5.1F}}},
        {"Hopeless", forestsAtOneHole(0, {forestEnd, spring}), 0, {{0, Casual, 2}, {0, Skilled, 0}}},
    };
}

// Piece numbers follow the drawn card's text, so Bridge and Boat name the hut area first to make
// it piece 0. The unclaimed river scores 0 and has its worth in the figure value, while the boat
// scores without any figure.
std::vector<Case> waterCases() {
    return {
        {"RiverCompleted",
         riverEnded(0),
         0,
         {{0, Novice, 6.6F}, {0, Casual, 8}, {1, Novice, 0}, {1, Casual, -11}}},
        {"RiversJoined",
         {meadow,
          {{springEast, {0, 1}, 0}, {"river 0: Fish Idol | field 00 01 1 2 3 | hut 0", {1, 0}, 0}},
          {"river 2 3: Fish | field 0 1 20 31 | field 21 30 | hut 2 3", {1, 1}}},
         0,
         {{0, Casual, 0}, {0, Skilled, 2}, {1, Skilled, -2}}},
        {"RiverUnclaimed",
         {springEast, {}, {"river 1 3: Fish | field 0 10 31 | field 11 2 30 | hut 1 3", {1, 0}}},
         0,
         {{0, Novice, 0, 3.3F}, {0, Expert, 0, 3.4F}}},
        {"HutAreaDammed", riverEnded(3), 2, {{0, Novice, -1}, {1, Novice, 0}, {1, Casual, 0.8F}}},
        {"Bridge",
         {"river 1 | river 3 | field 0 10 31 | field 11 2 30 | hut 1 3: Lake Fish Fish",
          {},
          {"hut 1 3: Bridge | river 1 3: Fish | field 0 10 31 | field 11 2 30", {1, 0}}},
         0,
         {{0, Novice, 0, 9}, {0, Skilled, 0, 9}}},
        {"Boat",
         {"river 1 | field 0 10 11 2 3 | hut 1: Lake Fish Fish",
          {},
          {"hut 1 3: Lake Fish Boat | river 1 | river 3 | field 0 10 31 | field 11 2 30", {1, 0}}},
         0,
         {{0, Novice, 4.4F}}},
    };
}

// In Animals the card adds a mammoth and a deer, 2 each, and a tiger that takes one deer, so seat
// 0 gains 2. LastCards repeats TooEarly with an empty stock, which lifts the figure's value from 0
// to 10.8.
std::vector<Case> fieldCases() {
    const std::string herd = "field 0 1 2 3: Mammoth Mammoth";
    return {
        {"Animals", ownFieldThen("Mammoth Deer Tiger"), 0, {{0, Novice, 2}, {1, Novice, 0}, {1, Casual, -2}}},
        {"LittleTrap",
         ownFieldThen("LittleTrap Mammoth"),
         0,
         {{0, Casual, 2}, {0, Skilled, -0.5F}, {1, Casual, 8}}},
        {"BigTrap", ownFieldThen("BigTrap Deer"), 0, {{0, Skilled, 10.4F}, {1, Casual, -10.4F}}},
        {"CampAndBonfire", ownFieldThen("Camp Notiger"), 0, {{0, Skilled, 14}, {1, Novice, -4}}},
        {"Joined", fieldsAtOneHole({1, 1}), 0, {{0, Casual, 0}, {0, Skilled, 2}, {1, Skilled, -2}}},
        {"JoinedLater", fieldsAtOneHole({1, 2}), 0, {{0, Skilled, 0}, {0, Expert, 1}, {1, Expert, -1}}},
        {"TooEarly", {herd, {}, {"field 0 1 2 3: Mammoth Deer", {1, 0}}}, 0, {{0, Expert, 0, 0}}},
        {"LastCards", {herd, {}, {"field 0 1 2 3: Mammoth Deer", {1, 0}}, {}}, 0, {{0, Expert, 0, 10.8F}}},
        {"StoneCircle", {herd, {}, {"field 0 1 2 3: Stonhang Mammoth", {1, 0}}}, 0, {{0, Novice, 0, 17.52F}}},
    };
}

// The positions of the cases above are used again, now for the hole beside the card. The sign
// follows the owner: with seat 0's hunter in the left forest the Expert's value is -5.099, and
// without him, when the rival's forest is the one spoiled, 3.55.
std::vector<Case> holeCases() {
    return {
        {"SpoilsOwnForest",
         forestsAtOneHole(0, {forestEnd, spring}),
         holes,
         {{0, Casual, 0}, {0, Skilled, -3.1F}, {0, Expert, -5.099F}}},
        {"SpoilsRivalsForest",
         forestsAtOneHole(Card::noFigure, {forestEnd, spring}),
         holes,
         {{0, Skilled, 0.667F}, {0, Expert, 3.55F}}},
        {"HindersFieldJoin",
         fieldsAtOneHole({1, 2}),
         holes,
         {{0, Skilled, 0}, {0, Expert, -4}, {1, Expert, 4}}},
    };
}

// Case names become test names through PrintTo, so they must be unique within a suite; Joined may
// stand in both Forest and Field.
const testing::PrintToStringParamName nameOf;

INSTANTIATE_TEST_SUITE_P(Forest, Advice, testing::ValuesIn(forestCases()), nameOf);
INSTANTIATE_TEST_SUITE_P(Water, Advice, testing::ValuesIn(waterCases()), nameOf);
INSTANTIATE_TEST_SUITE_P(Field, Advice, testing::ValuesIn(fieldCases()), nameOf);
INSTANTIATE_TEST_SUITE_P(Holes, Advice, testing::ValuesIn(holeCases()), nameOf);

TEST(LastHunter, OnlyAnExpertKeepsHimUnlessAnotherComesHome) {
    PositionTable table({forestEast, {}, {"forest 1 3 | field 0 | field 2", {1, 0}}});
    table.tryCard();
    // Set once the card is tried, so that seat 0 has a single hunter left to weigh.
    Base.FreeGamer[0] = 1;
    const auto setsHunter = [](Level level, bool returnGamer) {
        Trial trial = PositionTable::seenBy(0, level);
        trial.returnGamer = returnGamer;
        // Called for the figure value it leaves behind; the score is not needed. Taking that value
        // also clears it for the next call.
        scoreOf(trial, 0);
        return takeFigureValue(trial, 0) > 0;
    };
    EXPECT_TRUE(setsHunter(Skilled, false));
    EXPECT_FALSE(setsHunter(Expert, false));
    EXPECT_TRUE(setsHunter(Expert, true));
}

} // namespace
} // namespace Tessavon::test
