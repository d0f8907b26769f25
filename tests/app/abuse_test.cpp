#include "platform/paths.h"
#include "support/monkey.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace Tessavon {
namespace {

using namespace std::chrono_literals;
using support::GameDriver;
using support::Monkey;

/// A long run sets other numbers, such as TESSAVON_ABUSE_EVENTS for each seed and TESSAVON_ABUSE_SEED for
/// the first of the two seeds.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Abuse : public testing::TestWithParam<bool> {};

TEST_P(Abuse, RandomPlayNeverCrashesLogsAnExceptionOrEndsNowhere) {
    const int events = fromEnvironment("TESSAVON_ABUSE_EVENTS", 1000);
    const auto first = static_cast<std::uint64_t>(fromEnvironment("TESSAVON_ABUSE_SEED", 1));
    for (const std::uint64_t seed : {first, first + 1}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        GameDriver driver({.seed = seed, .touch = GetParam()});
        Monkey monkey(driver, seed);
        driver.runSeconds(1);
        for (int event = 0; event < events; ++event) {
            monkey.act();
            if (event % 100 == 0) monkey.expectAWayOn();
        }
        monkey.expectAWayOn();
    }
}

std::string pointerName(const testing::TestParamInfo<bool>& touch) {
    return touch.param ? "touch" : "mouse";
}

INSTANTIATE_TEST_SUITE_P(Pointers, Abuse, testing::Bool(), pointerName);

/// Starts the game anew in `folder`, which the driver's own empty folder gives way to.
void startIn(GameDriver& driver, const platform::Path& folder) {
    platform::setDataFolder(folder);
    driver.restart();
}

/// What a new start in the data folder that is set ran into.
struct NewStart {
    std::vector<std::string> damaged;    ///< Lines that refused a stored file.
    std::vector<std::string> exceptions; ///< Faults of the program.
    bool reachedControls = false;
};

/// Starts the game anew in the data folder that is set and plays a little.
NewStart startAgain(std::uint64_t seed) {
    const platform::Path folder = platform::dataFolder();
    NewStart start;
    const platform::LogRedirect watch([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Exception) start.exceptions.emplace_back(text);
        if (text.find("damaged") != std::string_view::npos) start.damaged.emplace_back(text);
    });
    GameDriver driver({.seed = seed});
    startIn(driver, folder);
    driver.runSeconds(3);
    start.reachedControls = !support::reachableControls().empty();
    Monkey monkey(driver, seed);
    for (int event = 0; event < 100; ++event)
        monkey.act();
    return start;
}

/// Runs `work` in a child process, which begins with this process's data folder.
template <class Work>
pid_t inChild(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        std::_Exit(0);
    }
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Each round kills a random player at a random moment, as a power cut would. A new start must find every
/// file as it was before or after its last write, and take the player on. The starts run in child processes
/// too, so that this one stays free of threads and can go on forking.
TEST(HardStop, AKillAtAnyMomentLosesNoFile) {
    const support::TemporaryDataFolder data;
    std::mt19937_64 random(7);
    const int rounds = fromEnvironment("TESSAVON_KILL_ROUNDS", 6);
    for (int round = 0; round < rounds; ++round) {
        const auto seed = static_cast<std::uint64_t>(round) + 1;
        const pid_t player = inChild([&] {
            GameDriver driver({.seed = seed});
            startIn(driver, data.path());
            Monkey monkey(driver, seed);
            for (;;)
                monkey.act();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200 + random() % 2000));
        ::kill(player, SIGKILL);
        exitCodeOf(player);

        const pid_t checker = inChild([&] {
            const NewStart start = startAgain(seed);
            for (const std::string& line : start.damaged)
                std::fprintf(stderr, "%s\n", line.c_str());
            for (const std::string& line : start.exceptions)
                std::fprintf(stderr, "%s\n", line.c_str());
            std::_Exit(start.damaged.empty() && start.exceptions.empty() && start.reachedControls ? 0 : 1);
        });
        ASSERT_EQ(exitCodeOf(checker), 0) << "after the kill of round " << round;
    }
}

/// A small file system of its own for the data folder, which the test can fill or make read-only. It needs
/// the right to mount; without it the test is skipped.
class SmallDisk : public testing::Test {
protected:
    void SetUp() override {
        if (::mount("tessavon-test", data.path().c_str(), "tmpfs", 0, "size=8m") != 0)
            GTEST_SKIP() << "This test needs the right to mount a file system.";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(data.path().c_str(), MNT_DETACH);
    }

    void remount(unsigned long flags) const {
        ASSERT_EQ(::mount("tessavon-test", data.path().c_str(), "tmpfs", MS_REMOUNT | flags, "size=8m"), 0);
    }

    /// Plays at random, and tells how many writes failed. Every failure must be handled: none may crash or
    /// end in an exception.
    static int playAtRandom(std::uint64_t seed, int events) {
        const platform::Path folder = platform::dataFolder();
        GameDriver driver({.seed = seed});
        startIn(driver, folder);
        Monkey monkey(driver, seed);
        for (int event = 0; event < events; ++event)
            monkey.act();
        monkey.expectAWayOn();
        return driver.log.take("Cannot write");
    }

    static void expectAGoodStart(std::uint64_t seed) {
        const NewStart start = startAgain(seed);
        EXPECT_TRUE(start.reachedControls);
        EXPECT_TRUE(start.damaged.empty()) << start.damaged.front();
        EXPECT_TRUE(start.exceptions.empty()) << start.exceptions.front();
    }

    support::TemporaryDataFolder data;
    bool mounted = false;
};

TEST_F(SmallDisk, AFullDiskLosesNothing) {
    playAtRandom(1, 300);
    const platform::Path filler = data.path() / "filler";
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(64 * 1024, 'x');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
            ;
    }
    EXPECT_GT(playAtRandom(2, 600), 0);
    std::filesystem::remove(filler);
    expectAGoodStart(3);
}

TEST_F(SmallDisk, AReadOnlyDataFolderLosesNothing) {
    playAtRandom(1, 300);
    remount(MS_RDONLY);
    EXPECT_GT(playAtRandom(2, 600), 0);
    remount(0);
    expectAGoodStart(3);
}

} // namespace
} // namespace Tessavon
