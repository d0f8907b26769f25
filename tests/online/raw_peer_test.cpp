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

/// The program `raw_peer.py`: a client of the room protocol of its own making, under the system's Python.
class RawPeer {
public:
    RawPeer(int serverPort, std::vector<std::string> arguments)
        : process_("/usr/bin/python3", withPort(serverPort, std::move(arguments))) {}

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
    void order(const std::string& line) { process_.writeLine(line); }

private:
    static std::vector<std::string> withPort(int serverPort, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {fixture("online/raw_peer.py").string(), "--port", std::to_string(serverPort)});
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
    const auto stillPlaying = [&] {
        for (const int honest : {0, 1}) {
            const device::Status& status = party[honest].status;
            if (status.scene != "Game" && !status.finished)
                throw std::runtime_error(fmt::format("Device {} left the game: {}", honest, status.note));
        }
        return true;
    };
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

} // namespace
} // namespace support
