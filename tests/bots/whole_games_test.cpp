/*
 * Plays whole games between computer players inside the test process and holds their records
 * against a separate referee. A GameSetup goes into sim::play, or into a Simulation when players
 * must be exchanged first, and the resulting GameRecord passes through expectSound. The last test
 * spoils a sound record to show that the referee does object.
 */
#include "bots/player_bot1.h"
#include "simulator/simulation.h"
#include "support/grid/referee.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

// A few games; `tessavon-sim --mixed --check --games N` plays any number against the same referee.

namespace Tessavon::test {
namespace {

using support::grid::objectionsTo;
using testing::IsEmpty;

class WholeGame : public testing::Test {
protected:
    static void expectSound(const sim::GameRecord& record) {
        // The faults were noted while the game was played; the objections come from checking the
        // finished record.
        EXPECT_THAT(record.faults, IsEmpty());
        EXPECT_THAT(objectionsTo(record), IsEmpty());
    }

    support::TemporaryDataFolder data_;
};

// WholeGame already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SeededGame : public WholeGame, public testing::WithParamInterface<sim::GameSetup> {};

TEST_P(SeededGame, EndsAsOnThePlainGrid) {
    expectSound(sim::play(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, SeededGame,
    testing::Values(
        sim::GameSetup{.seed = 1, .levels = {3, 2, 1}, .mode = 0, .additions = {0, 2}, .options = {0}},
        sim::GameSetup{.seed = 2, .levels = {0, 3, 3, 2}, .mode = 1, .additions = {1, 3}, .options = {1}},
        sim::GameSetup{
            .seed = 3, .levels = {3, 2, 1, 0, 2, 3}, .mode = 2, .additions = {2, 3, 4}, .options = {0, 1}},
        sim::GameSetup{.seed = 7,
                       .levels = {2, 3, 0, 1, 3},
                       .mode = 0,
                       .additions = {0, 1, 2, 3, 4},
                       .options = {0, 1}}));

TEST_F(WholeGame, TheFrameRateChangesNoMove) {
    const sim::GameRecord slow = sim::play({.seed = 4, .levels = {3, 0}, .mode = 1, .fps = 9});
    const sim::GameRecord fast = sim::play({.seed = 4, .levels = {3, 0}, .mode = 1, .fps = 144});
    // Frames of about 111 ms and 7 ms must lead to the same moves, so no decision may hang on
    // elapsed time or on the number of frames.
    EXPECT_EQ(slow.moves, fast.moves);
    EXPECT_EQ(slow.seats, fast.seats);
    EXPECT_GT(slow.seats[0].score, slow.seats[1].score);
}

TEST_F(WholeGame, TheOtherKindsOfPlayerPlayToTheEnd) {
    sim::Simulation simulation({.seed = 5, .levels = {3, 3, 0}, .mode = 1, .additions = {1, 3}});
    // One frame must run first, so that the game and its players exist before they are changed.
    simulation.runFrame();
    for (const int seat : {0, 1})
        Base.Game->player[seat]->get<PlayerBot>().setEnabled(false);
    Base.Game->player[0]->add<PlayerBot1>(0);
    Base.Game->player[1]->add<PlayerBotNew>(1);

    const sim::GameRecord record = simulation.playToEnd();
    expectSound(record);
    EXPECT_GT(record.seats[0].score, record.seats[2].score);
}

TEST_F(WholeGame, TheRefereeNoticesAWrongRecord) {
    const sim::GameRecord record = sim::play({.seed = 6, .levels = {1, 1}});
    expectSound(record);
    for (const auto& spoil : std::vector<std::function<void(sim::GameRecord&)>>{
             [](sim::GameRecord& game) { ++game.seats[1].partScores[2]; },
             [](sim::GameRecord& game) { --game.seats[0].hunters; },
             [](sim::GameRecord& game) { game.moves[9].seat = 1 - game.moves[9].seat; },
             [](sim::GameRecord& game) { game.moves[9].x += 50; },
             [](sim::GameRecord& game) { game.moves[9].takenBack = Vec2(); }}) {
        // Spoils a copy, so each pass differs from the sound record in one respect and must raise
        // exactly one objection.
        sim::GameRecord wrong = record;
        spoil(wrong);
        EXPECT_THAT(objectionsTo(wrong), testing::SizeIs(1));
    }
}

} // namespace
} // namespace Tessavon::test
