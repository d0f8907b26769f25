/*
 * Plays whole online games among several devices and disturbs them on the way with lost packets,
 * killed or frozen devices, idle players and cheats. A test steers a device through its habit,
 * link and clock, lets the party run until some device's status meets a condition, and closes with
 * finish for the devices that should reach the end. The seconds until the next move tell which
 * timeout stepped in. Games that should pass without any dispute also check that no device logged
 * a warning.
 */
#include "party.h"
#include "platform/paths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace support {
namespace {

using device::Habit;
using testing::HasSubstr;
using testing::IsEmpty;

void expectNoWarnings(Party& party) {
    for (const Device& device : party.devices())
        EXPECT_THAT(device.warnings, IsEmpty());
}

/// Runs until `witness` holds one more move, and tells how many seconds that took.
double secondsToNextMove(Party& party, const Device& witness) {
    // The witness has to be a device that still receives moves, because its own count ends the
    // wait. A killed or frozen one would never show the next move.
    const double start = party.now();
    const int moves = witness.status.moves;
    party.runUntil("the next move", [&] { return witness.status.moves > moves; });
    return party.now() - start;
}

TEST(OnlineGame, TwoDevicesPlayTheBaseDeck) {
    Party party({}, seed());
    party.startGame(2);
    party.finish({0, 1});
    EXPECT_GE(party[0].status.moves, 78);
    expectNoWarnings(party);
}

TEST(OnlineGame, ThreeDevicesPlayTheSecondDeckOverLostAndDelayedPackets) {
    Party party({}, seed());
    party.startGame(3, 1);
    // The links turn bad only after the game has started. A tenth of the packets is lost in each
    // direction and others come up to 0.3 seconds late, yet no device may warn, so the losses have
    // to be made good without a dispute.
    for (Device& device : party.devices())
        device.link().toServer = device.link().toDevice = {.lossShare = 0.1F, .mostDelay = 0.3F};
    party.finish({0, 1, 2});
    expectNoWarnings(party);
}

TEST(OnlineGame, SixDevicesPlayTheBaseDeck) {
    Party party({}, seed());
    party.startGame(6);
    party.finish({0, 1, 2, 3, 4, 5});
    // Seats follow the order of the devices. Other tests rely on this when they use one index for
    // both.
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_EQ(party[seat].status.seat, seat);
    expectNoWarnings(party);
}

TEST(OnlineGame, DiscardsAndAShamansTakeBacksReachEveryDevice) {
    // The start card and the shamans have field on all four sides and the misfits have forest, so
    // a misfit fits beside neither. All eight misfits therefore end as discards, whatever the
    // order of the cards. How often a shaman takes something back depends on the play, so that
    // check asks only for more than none.
    std::string cards = "start meadow | field 0 1 2 3\n";
    for (int copy = 0; copy < 8; ++copy) {
        cards += fmt::format("general shaman-{} | field 0 1 2 3: Shaman Deer\n", copy);
        cards += fmt::format("general misfit-{} | forest 0 1 2 3\n", copy);
    }
    Party party(cards, seed());
    party.startGame(3);
    party.finish({0, 1, 2});
    EXPECT_EQ(party[0].status.discards, 8);
    EXPECT_GT(party[0].status.takeBacks, 0);
    expectNoWarnings(party);
}

struct OnlineFault : testing::Test {
    void SetUp() override { party.startGame(3); }

    // The short deck is shared by all tests of this fixture, and the game with three players is
    // already running when a test body begins.
    Party party{shortDeck(), seed()};
};

TEST_F(OnlineFault, TheComputerStandsInForAKilledPlayerUntilTheyRejoin) {
    party.runToTurnOf(party[1], 6);
    party[1].kill();
    // The computer's move has to reach device 2 between 14.5 and 17.5 seconds after the kill.
    EXPECT_NEAR(secondsToNextMove(party, party[2]), 16, 1.5);

    party[1].launch();
    party.goOnline(party[1]);
    // The count comes from device 2, which never left, so this waits for a turn in the game as it
    // now stands and not as it stood before the kill.
    party.runToTurnOf(party[1], party[2].status.moves);
    EXPECT_EQ(party[1].status.seat, 1);
    party.finish({0, 1, 2});
    expectNoWarnings(party);
}

TEST_F(OnlineFault, APlayerRejoinsBeforeTheServerHasMissedThem) {
    party.runToTurnOf(party[2], 6);
    party[2].kill();
    // No party time passes between the kill and the launch, so for the server the player is still
    // present when they ask to come back in.
    party[2].launch();
    party.goOnline(party[2]);
    party.runToTurnOf(party[2], 6);
    party.finish({0, 1, 2});
}

TEST_F(OnlineFault, TheNextPlayerCarriesOnForAKilledMasterAndLetsThemBackIn) {
    party.runToTurnOf(party[0], 6);
    party[0].kill();
    // Only the arrival of a move matters here, not its delay: it shows that the game goes on
    // without its master.
    secondsToNextMove(party, party[2]);
    EXPECT_TRUE(party[1].status.master);

    party[0].launch();
    party.goOnline(party[0]);
    party.finish({0, 1, 2});
    // A master who returns gets the seat back but not the role, which stays with the player who
    // took over.
    EXPECT_FALSE(party[0].status.master);
    expectNoWarnings(party);
}

TEST_F(OnlineFault, TwoPlayersRejoinTogether) {
    party.runToTurnOf(party[0], 9);
    party[1].kill();
    party[2].kill();
    // After twelve seconds the place of a killed player is free for others, as the test with the
    // stranger shows too.
    party.run(12);
    // Both are launched and sent online in one loop, without waiting for the first to be seated,
    // so that the two returns overlap.
    for (const int index : {1, 2}) {
        party[index].launch();
        party[index].tap("Online");
    }
    party.finish({0, 1, 2});
    expectNoWarnings(party);
}

TEST_F(OnlineFault, TheLastPlayerFinishesAloneAlthoughALeaverWasAhead) {
    party.runToTurnOf(party[1], 18);
    // Device 0 stops receiving moves, so the next one reaches device 2 but not device 0. When the
    // other two are killed, the survivor is behind and has to finish from its own, older state of
    // the game.
    party[0].link().toDevice.losesMoves = true;
    secondsToNextMove(party, party[2]);
    party[1].kill();
    party[2].kill();
    party.finish({0});
}

TEST_F(OnlineFault, AFrozenPlayerIsDroppedAndWakesInTheMenu) {
    party.runToTurnOf(party[2], 18);
    party[2].frozen = true;
    EXPECT_NEAR(secondsToNextMove(party, party[1]), 16, 1.5);
    // The game went on without the frozen device. Once awake it has to find out by itself that it
    // was dropped, and only the other two play to the end.
    party[2].frozen = false;
    party.runUntil("the menu", [&] { return party[2].status.scene == "Menu"; });
    party.finish({0, 1});
}

TEST_F(OnlineFault, AnIdlePlayerLeavesWhenTheCountdownEndsAndMayReturn) {
    party.runToTurnOf(party[1], 6);
    party[1].habit = Habit::Hesitates;
    // The idle player's own device ends the wait at about 60 seconds. That is sooner than the
    // roughly 66 after which the master would remove them, so the note speaks of the player's own
    // time.
    EXPECT_NEAR(secondsToNextMove(party, party[2]), 60, 1.5);
    EXPECT_EQ(party[1].status.scene, "Menu");
    EXPECT_THAT(party[1].status.note, HasSubstr("time to move ran out"));

    party[1].habit = Habit::Plays;
    party.goOnline(party[1]);
    party.finish({0, 1, 2});
}

// The server closes the room behind the last player, so the note names no way back to it.
TEST_F(OnlineFault, TheLastPlayerWhoseCountdownEndsIsPromisedNoWayBack) {
    party.runToTurnOf(party[0], 6);
    party[1].kill();
    party[2].kill();
    party[0].habit = Habit::Hesitates;
    party.runUntil("the menu", [&] { return party[0].status.scene == "Menu"; });
    EXPECT_THAT(party[0].status.note, HasSubstr("Nobody else was still at it"));

    // Going online again leads to the plain lobby, and the note from the menu must not follow the
    // player there.
    party.goOnline(party[0]);
    party.run(3);
    EXPECT_EQ(party[0].status.scene, "Lobby");
    EXPECT_EQ(party[0].status.note, "");
}

TEST_F(OnlineFault, TheMasterRemovesAnIdlePlayerWhoseClockIsSlow) {
    party.runToTurnOf(party[1], 18);
    party[1].habit = Habit::Idles;
    // At half speed the player's countdown of 60 seconds would last 120, so the master's clock
    // decides first, after about 66 seconds.
    party[1].clockRate = 0.5;
    EXPECT_NEAR(secondsToNextMove(party, party[2]), 66, 1.5);
    EXPECT_EQ(party[1].status.scene, "Menu");
    EXPECT_THAT(party[1].status.note, HasSubstr("long wait for your move"));
    party.finish({0, 2});
}

TEST_F(OnlineFault, AStrangerWhoTakesAFreePlaceIsRemoved) {
    party.runToTurnOf(party[0], 3);
    party[2].kill();
    // The stranger can only get in once the server has given up the killed player's place.
    party.run(12);
    Device& stranger = party.arrive();
    stranger.tap("Code", party[0].status.room);
    stranger.tap("Connect");
    party.runUntil("the stranger's removal", [&] { return stranger.status.scene == "Menu"; });
    party.run(1);
    EXPECT_THAT(stranger.status.note, HasSubstr("no seat for you"));
    // A second visit leads to the lobby and not back to the table, so the stranger is not mistaken
    // for a returning player.
    party.goOnline(stranger);
    party.run(2);
    EXPECT_EQ(stranger.status.scene, "Lobby");

    // The stranger's short stay must not have cost the absent player the seat: they come back and
    // all three finish.
    party[2].launch();
    party.goOnline(party[2]);
    party.finish({0, 1, 2});
}

/// A player who leaves on their own turn by the pause panel's menu button, and comes back after so long.
struct Return {
    std::string name;
    int device;
    // The trips last 3 or 20 seconds, on either side of the roughly 16 after which the computer
    // moves for a killed player.
    double secondsAway;
};

// GoogleTest finds this function by the type of its argument, and PrintToStringParamName turns its
// output into the name of the test. The names must therefore be unique and made of letters, digits
// or underscores.
void PrintTo(const Return& trip, std::ostream* out) {
    *out << trip.name;
}

struct OnlineReturn : OnlineFault, testing::WithParamInterface<Return> {
    /// How far a clock that a device shows is from the mover's own, in seconds, once the word that the mover
    /// may move has had a second to get around.
    int clockDifference() {
        // A negative clock stands for a device that shows none, so such a device is neither taken
        // as the mover nor compared with it.
        const auto mover = std::ranges::find_if(party.devices(), [](const Device& device) {
            return device.status.mayMove && device.status.clock >= 0;
        });
        // Between turns there is nothing to compare. Forgetting the last turn makes the next mover
        // start with a full second of grace.
        if (mover == party.devices().end()) {
            turnSeen_.reset();
            return 0;
        }
        const std::pair turn{mover->status.seat, mover->status.moves};
        // A turn is told by its seat and its number of moves. When either changes, the time is
        // taken afresh, and the difference counts as 0 until a second has gone by.
        if (!turnSeen_ || turnSeen_->first != turn) turnSeen_ = {turn, party.now()};
        int most = 0;
        if (party.now() - turnSeen_->second < 1) return most;
        // With the mover at 40 and the others at 38 and 43, the result is 3, the larger of the two
        // distances.
        for (const Device& device : party.devices())
            if (device.status.clock >= 0)
                most = std::max(most, std::abs(device.status.clock - mover->status.clock));
        return most;
    }

private:
    std::optional<std::pair<std::pair<int, int>, double>> turnSeen_; ///< The mover's turn, and since when.
};

TEST_P(OnlineReturn, APlayerWhoComesBackIsNotTakenOffWhileTheirClockRuns) {
    Device& player = party[GetParam().device];
    party.runToTurnOf(player, 6);
    player.tap("Pause");
    player.tap("Menu");
    party.runUntil("the menu", [&] { return player.status.scene == "Menu"; });
    party.run(GetParam().secondsAway);
    // The habit has to change before the player is back, or they would move at once and their
    // clock would never run down.
    player.habit = Habit::Idles;
    party.goOnline(player);
    party.runUntil("the way back",
                   [&] { return player.status.scene == "Game" && player.status.seat == GetParam().device; });
    // The others take their time too, so that their clocks are seen.
    for (Device& other : party.devices())
        if (&other != &player) other.habit = Habit::Ponders;

    // On the next turn of their own they take their time, until their clock has nearly run out.
    const int ownMoves = player.ownMoves();
    int clocksApart = 0;
    // The condition also does the measuring: each time it is asked, it keeps the largest
    // difference seen so far. A player who was taken off ends the test at once, with the note as
    // the reason, instead of leaving it to wait for a clock that will not come.
    party.runUntil("the player's clock to run low", [&] {
        if (player.status.scene != "Game") throw std::runtime_error("Taken off: " + player.status.note);
        clocksApart = std::max(clocksApart, clockDifference());
        return player.status.mayMove && player.status.clock >= 0 && player.status.clock <= 2;
    });
    EXPECT_LE(clocksApart, 3) << "seconds between the clocks of the mover and another device";
    player.habit = Habit::Plays;
    party.runUntil(
        "the player's move", [&] { return player.ownMoves() > ownMoves; }, 5);
    for (Device& device : party.devices())
        device.habit = Habit::Plays;
    party.finish({0, 1, 2});
}

// Each length of absence is tried with device 0, which is master at first, and with device 1,
// which is not.
INSTANTIATE_TEST_SUITE_P(Trips, OnlineReturn,
                         testing::Values(Return{"GuestForAMoment", 1, 3}, Return{"GuestForAWhile", 1, 20},
                                         Return{"OpenerForAMoment", 0, 3}, Return{"OpenerForAWhile", 0, 20}),
                         testing::PrintToStringParamName());

/// Players who meet over the server program, among them one who cheats.
struct OnlineSeats : testing::Test {
    void SetUp() override { party.startGame(3); }

    // A file that cannot be read gives an empty string. Every line contains that, so the checks
    // that no refusal shows a secret would then fail and not pass unnoticed.
    std::string secretIn(const platform::Path& dataFolder) const {
        std::ifstream file(party.folder() / dataFolder / "seat.secret");
        std::string secret;
        std::getline(file, secret);
        return secret;
    }

    Party party{shortDeck(), seed(), RoomServer::Program};
};

TEST_F(OnlineSeats, AnImpostorIsRefusedTheSeatOfAnAbsentPlayerWhoComesBack) {
    party.runToTurnOf(party[0], 3);
    const std::string room = party[0].status.room;
    party[2].kill();
    party.run(12);
    // The new device carries the player number of device 2 but has a data folder, and with it a
    // seat secret, of its own.
    Device& impostor = party.arrive(2);
    const auto tryToJoin = [&] {
        impostor.tap("Code", room);
        impostor.tap("Connect");
        party.runUntil("the refusal", [&] { return !impostor.status.note.empty(); });
    };
    // The first attempt comes while the seat is empty and the second while its owner sits there
    // again. Each has to leave one refusal in the server's output.
    tryToJoin();
    party[2].launch();
    party.goOnline(party[2]);
    party.runToTurnOf(party[2], party[0].status.moves);
    EXPECT_EQ(party[2].status.seat, 2);
    tryToJoin();
    party.finish({0, 1, 2});
    EXPECT_EQ(impostor.status.scene, "Lobby");
    EXPECT_EQ(impostor.status.note, "Your seat at that table belongs to another device.");

    const std::vector<std::string> refusals = party.serverLines("another secret");
    EXPECT_EQ(refusals.size(), 2);
    const std::string secrets[] = {secretIn("01012026120002"), secretIn("impostor 3/01012026120002")};
    // A refusal may say which player was meant, but it must reveal neither the owner's secret nor
    // the impostor's.
    for (const std::string& line : refusals) {
        EXPECT_THAT(line, testing::HasSubstr("Player 01012026120002"));
        for (const std::string& secret : secrets)
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
    }
    EXPECT_EQ(secrets[0].size(), 64);
    EXPECT_NE(secrets[0], secrets[1]);
}

TEST_F(OnlineSeats, MovesThatAPlayerMakesForOtherSeatsAreIgnored) {
    // Only the two honest devices are expected to finish, since the forger's own view of the game
    // is of no interest.
    party[2].habit = Habit::Forges;
    party.finish({0, 1});
    for (const int honest : {0, 1}) {
        EXPECT_GT(party[honest].warningsWith("which was not theirs to make"), 0) << honest;
        // Every seat has a third of the turns, give or take a bonus card.
        EXPECT_GE(party[honest].ownMoves(), party[honest].status.moves / 4) << honest;
    }
}

/// The master takes the second player for lagging, although that one has every move and is playing.
struct OnlineRace : OnlineFault {
    void SetUp() override {
        // The base has to start the game first. Afterwards only the moves of device 1 are lost on
        // their way to the server, while its other messages still pass, so it stays in the room
        // and merely seems slow.
        OnlineFault::SetUp();
        party.runToTurnOf(party[0], 6);
        party[1].link().toServer.losesMoves = true;
    }
};

TEST_F(OnlineRace, ACardOnTheTableYieldsToTheComputersMove) {
    party[1].habit = Habit::Hesitates;
    party.runToTurnOf(party[1], 6);
    party.run(2);
    EXPECT_TRUE(party[1].status.cardOnTable);
    // The witness is the very player whose card lies on the table, because the computer's move has
    // to reach that device. Two seconds have already passed, so it lands about 26 seconds into the
    // turn.
    EXPECT_NEAR(secondsToNextMove(party, party[1]), 24, 1.5);

    party[1].habit = Habit::Plays;
    party[1].link().toServer = {};
    party.finish({0, 1, 2});
    expectNoWarnings(party);
}

TEST_F(OnlineRace, AFinishedMoveYieldsToTheComputersMove) {
    party.runToTurnOf(party[1], 6);
    // The player's finished move never reached the master, so the computer moved in its place. The
    // warning shows that device 1 has noticed the difference, and only then is its link mended.
    party.runUntil("the dispute", [&] { return party[1].warningsWith("differ from the master's") > 0; });
    party[1].link().toServer = {};
    party.finish({0, 1, 2});
}

TEST_F(OnlineRace, AMoveThatReachedAThirdDeviceYieldsToo) {
    // With both guests idle, neither makes a move before the links are arranged for it.
    party[1].habit = party[2].habit = Habit::Idles;
    party.runToTurnOf(party[1], 6);
    // The computer's move stays on the master, and its digest away from the player, until the player's own
    // move, made unlike the computer's, has reached the third device.
    party[0].link().toServer.losesMoves = true;
    const int moves = party[0].status.moves;
    party.runUntil("the computer's move", [&] { return party[0].status.moves > moves; });
    party[1].link().toDevice.lossShare = 1;
    party[1].link().toServer = {};
    // If the player happened to choose the computer's move, there would be nothing to dispute, so
    // that one move is ruled out.
    party[1].unlike = party[0].status.lastMove;
    party[1].habit = Habit::Plays;
    party.runUntil("the player's move", [&] { return party[2].status.moves > moves; });
    party[1].link().toDevice = {};
    // Device 2 has to notice the difference while the master's moves are still held back. They are
    // let through only after that, and the ban on the one move and the idling end with them.
    party.runUntil("the dispute", [&] { return party[2].warningsWith("differ from the master's") > 0; });
    party[0].link().toServer = {};
    party[1].unlike = {};
    party[2].habit = Habit::Plays;
    party.finish({0, 1, 2});
}

} // namespace
} // namespace support
