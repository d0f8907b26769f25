#include "party.h"
#include "support/files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace support {
namespace {

using testing::Contains;
using testing::StartsWith;

/// Bounds of the waits on the wall clock, which the sanitizers' slower devices stretch.
constexpr double secondsToAnswer = 60;
constexpr double secondsToRemove = 240;
constexpr double secondsToPlay = 480;

/// The program `raw_peer.py`: a client of the room protocol of its own making, under the system's Python;
/// or another program of that kind.
class RawPeer {
public:
    RawPeer(int serverPort, std::vector<std::string> arguments,
            std::string_view program = "online/raw_peer.py")
        : process_("/usr/bin/python3", withPort(program, serverPort, std::move(arguments))) {}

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
    void finish() {
        lines();
        while (lines_.empty() || lines_.back() != "done")
            lines_.push_back(process_.readLine());
    }
    /// Waits, apart from any party, for a line that starts with `text`, and returns the rest of it.
    std::string awaitLine(std::string_view text) {
        for (std::size_t read = 0;; ++read) {
            if (read == lines().size()) lines_.push_back(process_.readLine());
            if (lines_[read].starts_with(text)) return lines_[read].substr(text.size());
        }
    }
    void order(const std::string& line) { process_.writeLine(line); }

private:
    static std::vector<std::string> withPort(std::string_view program, int serverPort,
                                             std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {fixture(program).string(), "--port", std::to_string(serverPort)});
        return arguments;
    }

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

    Party party{shortDeck(), seed(), RoomServer::Program};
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
        party.route(2, std::stoi(proxy.awaitLine("listening ")));
        party.startGame(3);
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

} // namespace
} // namespace support
