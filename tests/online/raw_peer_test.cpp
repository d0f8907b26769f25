#include "party.h"
#include "support/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace support {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// Bounds of the waits on the wall clock, which the sanitizers' slower devices stretch.
constexpr double secondsToAnswer = 60;
constexpr double secondsToRemove = 240;
constexpr double secondsToPlay = 480;

/// What a mover sees while another player comes back: no more than a frame or two without its card, a clock
/// that shows another second every second, and the other's clock near its own.
constexpr double maxHeld = 0.3;
constexpr double maxStood = 1.5;
constexpr int maxApart = 3;
/// Longer than a turn takes, to the mover's device leaving when its clock ends.
constexpr double secondsOfTurn = 75;

/// The program `raw_peer.py`: a client of the room protocol of its own making, under the system's Python;
/// or another program of that kind.
class RawPeer {
public:
    RawPeer(int serverPort, std::vector<std::string> arguments,
            std::string_view program = "online/raw_peer.py")
        : name_(program), process_("/usr/bin/python3", withPort(program, serverPort, std::move(arguments))) {}

    /// Whether a line so far starts with `text`.
    bool said(std::string_view text) {
        return std::ranges::any_of(lines(), [&](const std::string& line) { return line.starts_with(text); });
    }
    const std::vector<std::string>& lines() {
        while (std::optional<std::string> line = process_.readLineIfAny())
            lines_.push_back(std::move(*line));
        return lines_;
    }
    /// Waits, apart from any party, until the peer is done.
    void finish() { awaitLine("done"); }
    /// Waits, apart from any party, for a line that starts with `text`, and returns the rest of it.
    std::string awaitLine(std::string_view text) {
        const auto until = std::chrono::steady_clock::now() + ChildProcess::patience;
        for (std::size_t read = 0;; ++read) {
            try {
                if (read == lines().size())
                    lines_.push_back(process_.readLine(std::chrono::ceil<std::chrono::milliseconds>(
                        until - std::chrono::steady_clock::now())));
            } catch (const std::runtime_error& failure) {
                throw std::runtime_error(fmt::format("Waited in vain for {} to say \"{}\": {}\n{}", name_,
                                                     text, failure.what(), nlohmann::json(lines_).dump()));
            }
            if (lines_[read].starts_with(text)) return lines_[read].substr(text.size());
        }
    }
    void order(const std::string& line) { process_.writeLine(line); }

    /// Whether the peer has ended before it was done, and what it said.
    std::string trouble() {
        if (process_.running() || said("done")) return "";
        return fmt::format("{} has ended before it was done: {}", name_, nlohmann::json(lines()).dump());
    }

private:
    static std::vector<std::string> withPort(std::string_view program, int serverPort,
                                             std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {fixture(program).string(), "--port", std::to_string(serverPort)});
        return arguments;
    }

    std::string name_;
    ChildProcess process_;
    std::vector<std::string> lines_;
};

std::string seen(RawPeer& peer) {
    return "raw peer: " + nlohmann::json(peer.lines()).dump();
}

/// A running game of the program `tessavon-server` and the real devices, joined by raw peers.
struct RawPeerAtTable : testing::Test {
    RawPeer join(const std::string& behaviour, const std::string& nickName) {
        return RawPeer(party.serverPort(), {"--behaviour", behaviour, "--nick=" + nickName, "--room",
                                            party[0].status.room, "--name", "Stranger"});
    }

    /// Runs the party until the condition holds; the failure also tells what the peer saw.
    void runUntil(RawPeer& peer, const std::string& what, const std::function<bool()>& condition,
                  double seconds = secondsToAnswer) {
        try {
            party.runUntil(what, condition, seconds);
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(std::string(failure.what()) + "\n" + seen(peer));
        }
    }

    /// Throws if an honest device, 0 or 1, has left the game before its results.
    bool honestPlaying() {
        for (const int honest : {0, 1}) {
            const device::Status& status = party[honest].status;
            if (status.scene != "Game" && !status.finished)
                throw std::runtime_error(fmt::format("Device {} left the game: {}", honest, status.note));
        }
        return true;
    }

    /// Every wait of the party fails once the peer has ended before it was done.
    void needs(RawPeer& peer) {
        watched.push_back(party.watch([&peer] { return peer.trouble(); }));
    }

    Party party{shortDeck(), seed(), RoomServer::Program};
    std::vector<std::shared_ptr<const Party::Trouble>> watched;
};

TEST(RawPeerGreeting, NickNamesThatTheGameUsesAsMarksAreRefused) {
    const TemporaryDataFolder folder;
    const ServerProcess server(folder.path() / "server.log");
    const std::vector<std::string> marks{"", "-", "   ", "\t", "Mal\tlory", "Mal\x1b[1mlory", "Mal\nlory"};
    std::vector<std::string> arguments{"--behaviour", "greet"};
    for (const std::string& nickName : marks)
        arguments.push_back("--nick=" + nickName);
    arguments.push_back("--nick=Mallory");
    RawPeer peer(server.address.port, arguments);
    peer.finish();
    std::vector<std::string> answers;
    for (const std::string& line : peer.lines())
        if (line.starts_with("greeting")) answers.push_back(line);
    ASSERT_EQ(answers.size(), marks.size() + 1) << seen(peer);
    for (std::size_t mark = 0; mark < marks.size(); ++mark)
        EXPECT_THAT(answers[mark], StartsWith("greeting refused"));
    EXPECT_EQ(answers.back(), "greeting accepted 'Mallory'");

    std::ifstream log(folder.path() / "server.log");
    int refusals = 0;
    for (std::string line; std::getline(log, line);)
        refusals += line.find("Did not accept the client") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refusals, marks.size());
}

TEST_F(RawPeerAtTable, StrangersHoldNoSeatOfAnAbsentPlayer) {
    party.startGame(3);
    party.runToTurnOf(party[0], 3);
    party[2].kill();
    party.runUntil("the absent player's connection to close",
                   [&] { return !party.serverLines("fell silent").empty(); });
    party.run(2); // The master opens the room again.

    RawPeer dash = join("stranger", "-");
    runUntil(dash, "the answer to \"-\"", [&] { return dash.said("done") || dash.said("joined"); });
    EXPECT_TRUE(dash.said("greeting refused '-'")) << seen(dash);
    EXPECT_FALSE(dash.said("joined")) << seen(dash);

    RawPeer mallory = join("stranger", "Mallory");
    runUntil(mallory, "the answer to Mallory", [&] { return mallory.said("done"); });
    EXPECT_TRUE(mallory.said("joined")) << seen(mallory);
    EXPECT_TRUE(mallory.said("removed")) << seen(mallory);

    party[2].launch();
    party.goOnline(party[2]);
    runUntil(dash, "the owner back at the table",
             [&] { return party[2].status.scene == "Game" && party[2].status.seat == 2; });
    party.finish({0, 1, 2});
}

TEST_F(RawPeerAtTable, AMoverThatClaimsMovesItNeverSendsIsPlayedForAndRemoved) {
    party.openTable(3, 2);
    RawPeer mover = join("seat", "Mover");
    needs(mover);
    runUntil(mover, "the peer in the waiting room", [&] { return mover.said("joined"); });
    party.startTable();
    const auto seatToMove = [&](int seat) {
        return std::ranges::all_of(party.devices(), [&](const Device& device) {
            return device.status.scene == "Game" && device.status.mover == seat;
        });
    };
    runUntil(mover, "the peer's turn", [&] { return seatToMove(2); });

    mover.order("claim");
    // The claim holds nothing up for longer than a lagging device, and runs no honest player's clock out.
    const auto stillPlaying = [&] { return honestPlaying(); };
    const int moves = party[0].status.moves;
    runUntil(mover, "the computer's move for the peer", [&] {
        return stillPlaying() && party[0].status.moves > moves && party[1].status.moves > moves;
    });
    runUntil(
        mover, "the peer's removal", [&] { return stillPlaying() && mover.said("removed"); },
        secondsToRemove);
    runUntil(
        mover, "the results",
        [&] { return stillPlaying() && party[0].status.finished && party[1].status.finished; },
        secondsToPlay);
    party.finish({0, 1});
    EXPECT_THAT(mover.lines(), Contains(StartsWith("claiming 500 records")));
}

/// The longest wait for a turn on the master whatever any device sends: the longest patience of the table,
/// 65 seconds, and a few for the line.
constexpr double longestTurn = 72;
/// The longest that the other honest device's list may differ from the master's, while a move travels.
constexpr double longestApart = 10;
/// A master that makes no move for this long has a game that stands still, which fails at once.
constexpr double standstill = 150;

/// The longest of some waits, and the length of the master's list at its end.
struct Longest {
    double seconds = 0;
    int moves = 0;

    void measure(double wait, int atMoves) {
        if (wait <= seconds) return;
        seconds = wait;
        moves = atMoves;
    }
};

/// The waits that the honest devices see over a game: between two moves on the master, and while the other
/// honest device's list differs from the master's.
class Pace {
public:
    /// Throws once a turn on the master has taken too long, or it has stood still for so long that the game
    /// is not going on.
    void observe(Party& party) {
        const device::Status& master = party[0].status;
        const double now = party.now();
        if (moves_ < 0) lastMove_ = apartSince_ = now;
        turn.measure(now - lastMove_, moves_);
        if (master.moves != moves_ || master.finished || master.scene != "Game") {
            if (turn.seconds > longestTurn)
                throw std::runtime_error(
                    fmt::format("A turn took too long: {}{}", report(), party.describe()));
            moves_ = master.moves;
            lastMove_ = now;
        }
        if (master.moves == party[1].status.moves) apartSince_ = now;
        apart.measure(now - apartSince_, master.moves);
        if (now - lastMove_ > standstill)
            throw std::runtime_error(fmt::format("The master made no move for {:.0f} s: {}{}", standstill,
                                                 report(), party.describe()));
    }

    std::string report() const {
        return fmt::format(
            "the longest turn on the master took {:.1f} s, from {} moves on; the other honest device "
            "differed from it for {:.1f} s at most, at {} moves on the master",
            turn.seconds, turn.moves, apart.seconds, apart.moves);
    }

    Longest turn;
    Longest apart;

private:
    int moves_ = -1;
    double lastMove_ = 0;
    double apartSince_ = 0;
};

/// An order to the proxy, and how long the game then goes on before the next, unless the device is removed.
struct Step {
    std::string order;
    double seconds = 0;
};

/// What the proxy does to the third device's stream: from a few moves into the game, or from the device's
/// own move on its turn, which it then withholds. `shows` starts a line of the proxy's once it has done so.
struct Tampering {
    std::string name;
    bool onOwnTurn = false;
    std::vector<Step> steps;
    std::string shows;
};

void PrintTo(const Tampering& tampering, std::ostream* out) {
    *out << tampering.name;
}

/// Three seats, of which the third device reaches the server only through a proxy that tampers with it.
struct TamperedStream : RawPeerAtTable, testing::WithParamInterface<Tampering> {
    void SetUp() override {
        needs(proxy);
        party.route(2, std::stoi(proxy.awaitLine("listening ")));
        party.startGame(3);
        // The master may remove the device for what the proxy makes of its stream.
        party[2].staysAtTable = false;
        if (GetParam().onOwnTurn) party[2].habit = device::Habit::Idles;
    }

    /// Runs the party until the condition holds, keeping the pace; the failure tells what the proxy saw.
    void play(const std::string& what, const std::function<bool()>& condition,
              double seconds = secondsToPlay) {
        const auto paced = [&] {
            pace.observe(party);
            return honestPlaying() && condition();
        };
        runUntil(proxy, what, paced, seconds);
    }
    /// The device has been removed from the room, or has left it, as the proxy saw it.
    bool removed() { return proxy.said("removed"); }

    RawPeer proxy{party.serverPort(), {}, "online/raw_proxy.py"};
    Pace pace;
};

TEST_P(TamperedStream, EveryTurnEndsInTimeAndTheHonestDevicesFinishAlike) {
    const Tampering& tampering = GetParam();
    if (tampering.onOwnTurn) {
        play("the third device's turn",
             [&] { return party[2].status.mover == 2 && party[2].status.mayMove; });
        proxy.order("hold");
        proxy.awaitLine("holding at");
        party[2].habit = device::Habit::Plays;
        const int ownMoves = party[2].ownMoves();
        play("the third device's own move", [&] { return party[2].ownMoves() > ownMoves; });
    } else {
        play("a few moves", [&] { return party[0].status.moves >= 3; });
    }
    for (const Step& step : tampering.steps) {
        proxy.order(step.order);
        const double end = party.now() + step.seconds;
        play(
            step.order, [&] { return party.now() >= end || removed(); }, step.seconds + 1);
    }
    play("the results", [&] { return party[0].status.finished && party[1].status.finished; });
    party.finish({0, 1});
    EXPECT_LE(pace.apart.seconds, longestApart) << pace.report() << "\n" << seen(proxy);
    EXPECT_TRUE(proxy.said(tampering.shows)) << seen(proxy);
    RecordProperty("pace", pace.report());
}

std::vector<Step> claimsInPieces() {
    std::vector<Step> steps{{"truth", 60}};
    for (double claimed = 0; claimed < 60; claimed += 24.5)
        steps.insert(steps.end(), {{"claim 499", std::min(24.0, 60 - claimed)}, {"truth", 0.5}});
    steps.push_back({"release"});
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Proxy, TamperedStream,
    testing::Values(Tampering{"LowCount", false, {{"low"}}, "low at"},
                    Tampering{"SilentStreams", false, {{"silent 7"}}, "silent streams 1000000"},
                    Tampering{"ClaimTakenBack",
                              true,
                              {{"claim 499", 1}, {"truth", secondsToRemove}, {"release"}},
                              "claiming 499"},
                    Tampering{"ClaimsInPieces", true, claimsInPieces(), "claiming 499"}),
    testing::PrintToStringParamName());

/// What the mover's device lets its player do while another player comes back, seen in every frame.
class MoverWatch {
public:
    /// Watches the device from now on while it is in the game.
    MoverWatch(Party& party, Device& mover) : party_(party), mover_(mover), since_(party.now()) {}

    void observe() {
        const device::Status& status = mover_.status;
        if (status.scene != "Game" || status.finished) return;
        const double now = party_.now();
        const bool mayMove = (status.mayMove || status.cardOnTable) && status.clock >= 0;
        if (mayMove) heldSince_ = now;
        held = std::max(held, now - heldSince_);
        if (status.clock != clock || status.clock < 0) {
            clock = status.clock;
            clockSince_ = now;
        }
        stood = std::max(stood, now - clockSince_);
        for (const Device& other : party_.devices())
            if (&other != &mover_ && other.status.clock >= 0 && mayMove)
                apart = std::max(apart, std::abs(other.status.clock - clock));
    }

    std::string report() const {
        return fmt::format("the mover could not move for {:.1f} s at most, its clock stood for {:.1f} s, and "
                           "another device's clock was {} s from its own; last seen at {} s",
                           held, stood, apart, clock);
    }

    double held = 0;  ///< The longest that the mover could not move, in seconds.
    double stood = 0; ///< The longest that its clock showed the same time.
    int apart = 0;    ///< The furthest that another device's clock was from the mover's, in seconds.
    int clock = -1;   ///< What the mover's clock showed last.

private:
    Party& party_;
    Device& mover_;
    double since_;
    double heldSince_ = since_;
    double clockSince_ = since_;
};

/// How the device of a player who comes back reaches the table again: what the proxy makes of it.
struct Comeback {
    std::string name;
    int seats = 2;
    std::string order; ///< To the proxy, for the next device that joins.
    std::string shows; ///< Starts a line of the proxy's once it has done so.
};

void PrintTo(const Comeback& comeback, std::ostream* out) {
    *out << comeback.name;
}

/// The host and the guest reach the server through a proxy, which makes the device of a player who comes back
/// slow, as a real one that is still loading or replaying the table.
struct ComebackDuringTurn : RawPeerAtTable, testing::WithParamInterface<Comeback> {
    void SetUp() override {
        needs(proxy);
        const int port = std::stoi(proxy.awaitLine("listening "));
        party.route(0, port);
        party.route(1, port);
        party.startGame(GetParam().seats);
    }

    /// Runs until the condition holds, watching the mover in every frame.
    void watch(MoverWatch& mover, const std::string& what, const std::function<bool()>& condition,
               double seconds = secondsToAnswer) {
        party.observer = [&] { mover.observe(); };
        runUntil(proxy, what, condition, seconds);
        party.observer = nullptr;
    }

    /// Runs until the mover has been ten seconds on its turn, idling; then the other leaves the table by the
    /// pause panel's menu button, or has left it before, and comes back five seconds later.
    void comeBackDuringTurnOf(Device& mover, Device& other, MoverWatch& watching) {
        mover.habit = device::Habit::Idles;
        watch(watching, "ten seconds of the mover's turn",
              [&] { return mover.status.mayMove && mover.status.clock >= 0 && mover.status.clock <= 49; });
        if (other.status.scene == "Game") {
            other.tap("Pause");
            other.tap("Menu");
            watch(watching, "the other in the menu", [&] { return other.status.scene == "Menu"; });
        }
        const double back = party.now() + 5;
        watch(watching, "five seconds", [&] { return party.now() >= back; });
        proxy.order(GetParam().order);
        proxy.awaitLine("next to join:");
        party.observer = [&] { watching.observe(); };
        party.goOnline(other);
        watch(watching, "the other back and caught up", [&] {
            return other.status.scene == "Game" && other.status.moves == mover.status.moves &&
                   proxy.said(GetParam().shows);
        });
    }

    RawPeer proxy{party.serverPort(), {}, "online/raw_proxy.py"};
};

TEST_P(ComebackDuringTurn, TheMoverPlaysOnWithItsOwnClock) {
    Device& host = party[0];
    Device& guest = party[1];
    party.runToTurnOf(host, 4);

    // The guest comes back during the host's turn, and the host idles until its own clock ends.
    MoverWatch hostWatch(party, host);
    comeBackDuringTurnOf(host, guest, hostWatch);
    guest.habit = device::Habit::Idles;
    watch(
        hostWatch, "the host to leave, and why",
        [&] { return host.status.scene != "Game" && !host.status.note.empty(); }, secondsOfTurn);
    EXPECT_THAT(host.status.note, HasSubstr("time to move ran out")) << hostWatch.report();
    EXPECT_LE(hostWatch.clock, 1) << hostWatch.report();
    EXPECT_LE(hostWatch.held, maxHeld) << hostWatch.report();
    EXPECT_LE(hostWatch.stood, maxStood) << hostWatch.report();
    EXPECT_LE(hostWatch.apart, maxApart) << hostWatch.report();

    // The host comes back during the guest's turn, and the guest moves as its clock runs low.
    party.runToTurnOf(guest, guest.status.moves + 1);
    MoverWatch guestWatch(party, guest);
    comeBackDuringTurnOf(guest, host, guestWatch);
    watch(guestWatch, "the guest's clock to run low", [&] { return guest.status.clock <= 5; });
    guest.habit = device::Habit::Plays;
    const int guestMoves = guest.ownMoves();
    watch(
        guestWatch, "the guest's move", [&] { return guest.ownMoves() > guestMoves; }, 5);
    EXPECT_LE(guestWatch.held, maxHeld) << guestWatch.report();
    EXPECT_LE(guestWatch.stood, maxStood) << guestWatch.report();
    EXPECT_LE(guestWatch.apart, maxApart) << guestWatch.report();
    RecordProperty("host", hostWatch.report());
    RecordProperty("guest", guestWatch.report());

    // The host plays on.
    host.habit = device::Habit::Plays;
    const int hostMoves = host.ownMoves();
    runUntil(
        proxy, "the host's next move",
        [&] {
            if (host.status.scene != "Game") throw std::runtime_error("The host left: " + host.status.note);
            return host.ownMoves() > hostMoves;
        },
        secondsToRemove);
}

INSTANTIATE_TEST_SUITE_P(Return, ComebackDuringTurn,
                         testing::Values(Comeback{"SilentAtTwo", 2, "mute 7", "heard again"},
                                         Comeback{"SlowAtTwo", 2, "slow 2", "slow no more"},
                                         Comeback{"SilentAtThree", 3, "mute 7", "heard again"},
                                         Comeback{"SlowAtThree", 3, "slow 2", "slow no more"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace support
