/*
 * Plays whole games of two seats, written as data, and compares the points for each kind of area
 * with the expected ones. The same boards are then played with pauses in chosen stages and after
 * payments, which must change nothing. Moves are made in the listed order, beginning with seat 0.
 * The last test asks a single area how the seat to move stands in it.
 */
#include "board/turn.h"
#include "support/game_table.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;
using testing::IsEmpty;

/// Forest, river, field and hut area.
using Points = Array<int, areaKindCount>;

// The figure is the number of an area in the card's text, counted from 0.
struct Move {
    std::string card;
    Vec2 cell;
    int figure = Card::noFigure;
};

/// A whole game of two, who take turns.
struct Board {
    std::string name;
    std::string start;
    std::vector<Move> moves;
    // Kinds left out of the list stay 0.
    Points first;
    Points second;
    DeckMode::Index mode = DeckMode::BaseDeck;
};

// The name becomes part of the test's name, so it has to be unique among the boards and free of
// spaces.
void PrintTo(const Board& board, std::ostream* out) {
    *out << board.name;
}

const std::string meadow = "field 0 1 2 3";
// Beside middleLake its river is closed at once: 2 pieces and 2 fish give 4. The hut area runs on
// through eastLake and counts the same 2 fish. A bridge adds 1 for each of the 3 lakes, which
// makes 5, and the boat pays its layer 2 for each, which makes 6.
const std::string westLake = "river 1 | field 0 10 11 2 3 | hut 1: Lake Fish";
const std::string middleLake = "river 1 | river 3 | field 0 10 31 | field 11 2 30 | hut 1 3: Lake Fish";
const std::string eastLake = "river 3 | field 0 1 2 30 31 | hut 3: Lake";
// Begins with a separator because it is put behind the text of a river.
const std::string banks = " | field 0 10 31 | field 11 2 30 | hut 1 3";

// A forest gives 2 for a piece and 2 for a mushroom: 3 pieces and 2 mushrooms make 10. The card
// that joins three ways adds 3 pieces to the 5 laid before, so 8 * 2 + 2 * 2 = 20. In the base
// deck a deer or a mammoth gives 2, and a tiger takes a deer. Near BigTrap a mammoth and one deer
// remain, 4 points doubled to 8, and the far mammoth makes it 10. LittleTrap gives its layer the 4
// points near it and leaves seat 0 the rhinoceros at (2, 0), worth 2.
const std::vector<Board> boards{
    {"ForestWithMushrooms",
     "forest 1: Mushroom | field 0 2 3",
     {{"forest 1 3: Mushroom | field 0 | field 2", {1, 0}, 0}, {"forest 3 | field 0 1 2", {2, 0}}},
     {10}},
    {"FireSparesOnlyWhatIsFarFromIt",
     "forest 1: FireForest | field 0 2 3",
     {{"forest 1 3: Mushroom | field 0 | field 2", {1, 0}, 0}, {"forest 3: Mushroom | field 0 1 2", {2, 0}}},
     {4}},
    {"EmptyAndOpenForestsGiveNothing",
     "forest 1: Crystal | field 0 2 3",
     {{"forest 3 | forest 1 | field 0 2", {1, 0}, 1}}},
    {"TiedSeatsBothScore",
     meadow,
     {{"forest 0 | field 1 2 3", {1, 0}, 0},
      {"forest 1 | field 0 2 3", {0, 1}, 0},
      {"forest 2 3 | field 0 1", {1, 1}}},
     {6},
     {6}},
    {"TheMajorityTakesAll",
     meadow,
     {{"forest 0 | field 1 2 3", {1, 0}, 0},
      {"forest 1 | field 0 2 3", {0, 1}, 0},
      {meadow, {2, 0}},
      {"forest 3 | field 0 1 2", {2, 1}, 0},
      {"forest 1 2 3 | field 0", {1, 1}}},
     {},
     {8}},
    {"ThreePiecesOfOneCardJoinOneForest",
     "forest 0 1: Mushroom | field 2 3",
     {{"forest 0 1 3 | field 2", {1, 0}, 0},
      {"forest 0 3 | field 1 2", {2, 0}},
      {"forest 1 2 | field 0 3", {0, 1}},
      {"forest 2 3 | field 0 1", {2, 1}},
      {"forest 1 | forest 2: Mushroom | forest 3 | field 0", {1, 1}}},
     {20}},
    {"RiverWithIdolAndFish",
     "river 1: Fish | field 0 10 11 2 3 | hut 1",
     {{"river 1 3: Idol" + banks, {1, 0}, 0},
      {"river 1 3: Fish Fish" + banks, {2, 0}},
      {"river 3 | field 0 1 2 30 31 | hut 3", {3, 0}}},
     {0, 11}},
    {"RiverBetweenLakesClosedWithItsHunter", westLake, {{middleLake, {1, 0}, 1}}, {0, 4}},
    {"HutAreaCountsFish", westLake, {{middleLake, {1, 0}, 4}, {eastLake, {2, 0}}}, {0, 0, 0, 2}},
    {"BridgeAddsTheLakes",
     westLake,
     {{middleLake, {1, 0}, 4}, {"river 1 3" + banks + ": Bridge", {2, 0}}, {eastLake, {3, 0}}},
     {0, 0, 0, 5}},
    {"BoatPaysWhoeverLaysIt",
     westLake,
     {{middleLake, {1, 0}, 4}, {eastLake + " Boat", {2, 0}}},
     {0, 0, 0, 2},
     {0, 0, 0, 6}},
    {"TigersTakeDeer",
     meadow + ": Tiger Tiger Tiger",
     {{meadow + ": Deer Deer Mammoth", {1, 0}, 0}},
     {0, 0, 2}},
    {"BonfireDrivesTigersAway",
     meadow + ": Tiger Tiger Notiger",
     {{meadow + ": Deer Deer Rhinoceros", {1, 0}, 0}},
     {0, 0, 6}},
    {"SecondDeckHasItsOwnValues",
     meadow + ": Mammoth Mammoth",
     {{meadow + ": Rhinoceros Deer", {1, 0}, 0}},
     {0, 0, 9},
     {},
     DeckMode::SecondDeck},
    {"StoneCircleOutweighsAHunter",
     "forest 0 1 2 3",
     {{"forest 3 | field 0 1 2: Deer", {1, 0}, 1},
      {"forest 2 | field 0 1 3: Stonhang", {0, 1}, 1},
      {meadow, {1, 1}}},
     {},
     {0, 0, 2}},
    {"LittleTrapCatchesWhatIsNearForGood",
     meadow + ": Deer Deer Tiger",
     {{meadow + ": Mammoth", {1, 0}, 0},
      {meadow + ": Rhinoceros", {2, 0}},
      {meadow, {3, 0}},
      {meadow + ": LittleTrap", {0, 1}}},
     {0, 0, 2},
     {0, 0, 4}},
    {"BigTrapDoublesWhatTheTigerLeaves",
     meadow + ": BigTrap Deer",
     {{meadow + ": Mammoth", {1, 0}, 0}, {meadow + ": Deer", {1, 1}}, {meadow + ": Tiger Mammoth", {2, 1}}},
     {0, 0, 10}},
    {"CampCountsNearPartsAndFootbridges",
     meadow + ": Camp",
     {{meadow + ": Most", {1, 0}, 0}, {meadow + ": Most", {2, 0}}},
     {0, 0, 3}},
    {"EveryFieldScoresAtTheEnd",
     "forest 1 3 | field 0: Deer | field 2: Mammoth Mammoth",
     {{meadow, {0, 1}, 0}, {meadow, {0, -1}, 0}},
     {0, 0, 2},
     {0, 0, 4}},
};

// A hunter in a closed area is left out because he is back in the supply; counting him here too
// would break the sum in expectPoints.
int huntersLeftOnTheBoard(int seat) {
    int count = 0;
    for (const Ref<Card>& card : GameTable::game().SellectCard)
        for (const Ref<Colliders>& area : card->areas())
            for (const Ref<Gamer>& figure : area->gamer)
                count += figure->gamerplay == seat && figure->gamer == FigureKind::Hunter &&
                         !(area->closable() && area->clossed);
    return count;
}

class Scoring : public testing::TestWithParam<Board> {
protected:
    /// Plays the board to its results. The game is paused and resumed whenever `pauseNow` says so.
    static void playAndCheck(const std::function<bool()>& pauseNow) {
        const Board& board = GetParam();
        support::TableSetup setup{.start = board.start, .mode = board.mode};
        // The stock holds just the cards of the moves, so the game is over once the last one is
        // laid.
        for (const Move& move : board.moves)
            setup.general.push_back(move.card);
        GameTable table(setup, {.framesPerSecond = 20});
        // The check runs in the input phase while the moves below are played. The game is resumed
        // at once, so those moves can go on.
        engine::world().inputPhase.add([&] {
            if (!pauseNow()) return;
            GameTable::game().PauseGame(true);
            GameTable::game().PauseGame(false);
        });

        for (const Move& move : board.moves)
            table.play({move.cell, move.figure});

        ASSERT_TRUE(GameTable::over());
        expectPoints(0, board.first);
        expectPoints(1, board.second);
        EXPECT_THAT(GameTable::repairs(), IsEmpty());
    }

    static void expectPoints(int seat, const Points& points) {
        EXPECT_THAT(Base.partScore[seat], testing::ElementsAreArray(points)) << "seat " << seat;
        EXPECT_EQ(Base.Score[seat], points[0] + points[1] + points[2] + points[3]);
        EXPECT_EQ(Base.FreeGamer[seat] + huntersLeftOnTheBoard(seat), Base.FreeGamerMax);
    }
};

TEST_P(Scoring, GivesThePointsOfTheRules) {
    playAndCheck([] { return false; });
}

TEST_P(Scoring, IsNotChangedByPauses) {
    for (const Stage stage : {Stage::RecordMove, Stage::ScoreAreas, Stage::FinalScoring}) {
        SCOPED_TRACE(static_cast<int>(stage));
        // Only once for each move, since a pause in the final scoring starts it anew.
        int pausedAt = -1;
        // The stage is compared first, so pausedAt changes in that stage alone. With selcard at 3,
        // the first such frame stores 3 and pauses; later frames find 3 already there and do not.
        playAndCheck([&] {
            return Base.Stages == stage && std::exchange(pausedAt, Base.Game->selcard) != Base.Game->selcard;
        });
    }
    SCOPED_TRACE("just after points were paid");
    PerSeat<int> known;
    // The exchange returns the scores seen at the previous check, so this holds just when they
    // have changed since.
    playAndCheck([&] { return std::exchange(known, Base.Score) != Base.Score; });
}

INSTANTIATE_TEST_SUITE_P(Boards, Scoring, testing::ValuesIn(boards), testing::PrintToStringParamName());

TEST(AreaQueries, TellHowTheSeatToMoveStands) {
    GameTable table({.start = "forest 0 1 2 3",
                     .general = {"forest 3 | field 0 1 2: Deer Deer", "forest 2 | field 0 1 3: Tiger",
                                 meadow + ": Notiger", meadow}});
    table.play({{1, 0}, 1});
    // One area is asked twice. After the first move seat 1 is to move and finds a rival there;
    // after the second it is the turn of seat 0, who owns it.
    Colliders& firstSeats = GameTable::area(1, 1);
    EXPECT_EQ(firstSeats.BusyCollider(), Majority::Others);
    EXPECT_EQ(firstSeats.CheckMaxGamer(), 1);
    EXPECT_EQ(GameTable::area(1, 0).BusyCollider(), Majority::Nobody);
    table.play({{0, 1}, 1});
    EXPECT_EQ(firstSeats.BusyCollider(), Majority::Own);

    table.drop({1, 1});
    // The card at (1, 1) joins the fields of the two cards before it, with one hunter from each
    // seat. That makes a tie in an area of three pieces.
    Colliders& joined = *GameTable::game().Newcard->ConstantCollider[0];
    EXPECT_EQ(joined.BusyCollider(), Majority::Shared);
    EXPECT_EQ(joined.CheckMaxGamer(), 0);
    EXPECT_EQ(joined.CheckPol(), 3);
    EXPECT_EQ(joined.CheckAnimals(), 2 * 2 + 4);
}

} // namespace
} // namespace Tessavon
