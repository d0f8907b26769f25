// A machine that is busy enough to hold a test's own process up for a while must not fail a test around the
// program `tessavon-server`, which keeps the wall clock, while a device that really falls silent still ends
// the game, and the test that waits on that game fails at once. Each case runs one such test in a process of
// its own, and stops that process or one of its devices for a while in the game.

#include "party.h"
#include "support/temporary_data_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What a held test takes without the holds, with room for a slow machine: a comeback case takes 140 s.
constexpr auto normalTime = 150s;
/// However long it is held up, the test ends within this much of its normal time.
constexpr auto latestEnd = normalTime + 60s;

const std::string comeback = "Return/ComebackDuringTurn.TheMoverPlaysOnWithItsOwnClock/";

/// One test of this program, run in a process of its own, whose output is read line by line.
class TestProcess {
public:
    explicit TestProcess(const std::string& test)
        : process_(std::filesystem::read_symlink("/proc/self/exe"), {"--gtest_filter=" + test},
                   folder_.path() / "errors", true) {}

    /// Reads until a line starts with `text`, and tells when the line came. Throws if it does not come in
    /// time.
    Clock::time_point readUntil(std::string_view text, Clock::time_point until) {
        while (lines_.empty() || !lines_.back().starts_with(text))
            lines_.push_back(
                process_.readLine(std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now())));
        return Clock::now();
    }
    std::string output() const { return fmt::format("\n{}", fmt::join(lines_, "\n")); }
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    Clock::time_point start() const { return start_; }

    /// Stops the program with that id, this test's own process or one that it started, for a while.
    static void hold(pid_t id, std::chrono::seconds length) {
        kill(id, SIGSTOP);
        std::this_thread::sleep_for(length);
        kill(id, SIGCONT);
    }
    pid_t id() const { return process_.id(); }
    /// The process of the device whose player id ends in that index.
    pid_t deviceId(int index) const {
        std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", id()));
        for (pid_t child = 0; children >> child;) {
            std::ifstream file(fmt::format("/proc/{}/cmdline", child));
            const std::string commandLine{std::istreambuf_iterator<char>(file), {}};
            if (commandLine.find("tessavon-test-device") != std::string::npos &&
                commandLine.find(fmt::format("0101202612000{}", index)) != std::string::npos)
                return child;
        }
        throw std::runtime_error(fmt::format("Device {} has no process", index));
    }
    int finish() { return process_.finish(0, 10s); }

private:
    TemporaryDataFolder folder_;
    Clock::time_point start_ = Clock::now();
    ChildProcess process_;
    std::vector<std::string> lines_;
};

/// The test's process is stopped for `length` from `since` after its game begins.
struct Hold {
    std::chrono::seconds since;
    std::chrono::seconds length;
};

struct HeldCase {
    std::string name;
    std::string test;
    std::vector<Hold> holds;
};

void PrintTo(const HeldCase& held, std::ostream* out) {
    *out << held.name;
}

struct HeldTest : testing::TestWithParam<HeldCase> {};

TEST_P(HeldTest, PassesInGoodTime) {
    TestProcess test(GetParam().test);
    try {
        const auto began = test.readUntil(gameBegan, test.start() + latestEnd);
        for (const Hold& hold : GetParam().holds) {
            std::this_thread::sleep_until(began + hold.since);
            TestProcess::hold(test.id(), hold.length);
        }
        test.readUntil("[  PASSED  ]", test.start() + latestEnd);
    } catch (const std::runtime_error& failure) {
        FAIL() << "The held test did not pass within " << latestEnd.count() << " s: " << failure.what()
               << test.output();
    }
    RecordProperty("seconds", fmt::format("{:.1f}", test.seconds()));
    EXPECT_EQ(test.finish(), 0) << test.output();
}

// As the first moves are made, as a player who comes back loads the table on the mover's turn, and as the
// first player comes back on the second's, some 25 and 90 seconds into the game.
INSTANTIATE_TEST_SUITE_P(
    BusyMachine, HeldTest,
    testing::Values(HeldCase{"TwoSeatsTwiceFor12s", comeback + "SilentAtTwo", {{3s, 12s}, {103s, 12s}}},
                    HeldCase{"ThreeSeatsTwiceFor12s", comeback + "SlowAtThree", {{3s, 12s}, {36s, 12s}}},
                    HeldCase{"TwoSeatsOnceFor40s", comeback + "SlowAtTwo", {{20s, 40s}}}),
    testing::PrintToStringParamName());

// A device whose frame takes longer than the server bears silence is dropped, as a real one would be.
TEST(SilentDevice, IsDroppedAndFailsTheWaitAtOnceSayingWhy) {
    TestProcess test("OnlineSeats.MovesThatAPlayerMakesForOtherSeatsAreIgnored");
    try {
        const auto began = test.readUntil(gameBegan, test.start() + latestEnd);
        std::this_thread::sleep_until(began + 3s);
        TestProcess::hold(test.deviceId(1), 15s);
        const auto released = Clock::now();
        const auto failed = test.readUntil("[  FAILED  ]", released + 60s);
        RecordProperty("secondsToFail",
                       fmt::format("{:.1f}", std::chrono::duration<double>(failed - released).count()));
    } catch (const std::runtime_error& failure) {
        FAIL() << "The test did not fail within a minute: " << failure.what() << test.output();
    }
    const std::string output = test.output();
    EXPECT_THAT(output, testing::HasSubstr("device 1 is awaited, but has been in the scene \"Menu\""));
    EXPECT_THAT(output, testing::HasSubstr("it fell silent"));
    EXPECT_NE(test.finish(), 0) << output;
}

} // namespace
} // namespace support
