/*
 * Checks how files and preferences behave when the disk refuses a write, when a path is no
 * ordinary file and when stored data is damaged. Every test works in a temporary data folder and
 * reads the log to see what was reported.
 */
#include "platform/paths.h"
#include "platform/preferences.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace platform {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // By default the signal for an oversized file ends the process. Ignored, it lets the write
    // fail with an error that the code under test can handle.
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again afterwards.
        const rlimit tight{16, previousLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so that no write in between can set
        // off the signal.
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int);
    rlimit previousLimit_{};
};

bool writeToFullDisk(const Path& path) {
    // The limit holds for the whole process, so it is kept to this one write of 1000 bytes against
    // 16 allowed.
    const FullDisk full;
    return writeFile(path, std::string(1000, 'x'));
}

class Files : public testing::Test {
protected:
    support::TemporaryDataFolder folder;
    support::LogWatch log;
};

TEST_F(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const Path path = dataPath("/new/folder/file");
    ASSERT_EQ(path, folder.path() / "new/folder/file");
    ASSERT_TRUE(writeFile(path, "old"));

    EXPECT_FALSE(writeToFullDisk(path));

    EXPECT_EQ(log.take("Cannot write " + path.string()), 1);
    EXPECT_EQ(readFile(path), "old");
    // One entry in the folder means that no half-written helper file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(Files, OnlyARegularFileWithinTheLimitIsRead) {
    EXPECT_FALSE(readFile(dataPath("missing")));
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    // Opening a pipe that nobody writes to would normally block, so a reader that does not look
    // out for it would hang here.
    ASSERT_EQ(mkfifo(dataPath("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(readFile(dataPath("pipe")));
    EXPECT_FALSE(readFile(folder.path()));
    EXPECT_EQ(log.take("not a regular file"), 2);

    writeFile(dataPath("file"), "12345");
    // The limit itself is still allowed: five bytes pass with 5 and fail with 4.
    EXPECT_EQ(readFileOrThrow(dataPath("file"), 5), "12345");
    EXPECT_THROW(readFileOrThrow(dataPath("file"), 4), FileError);
}

TEST_F(Files, PreferencesKeepTheirTypesAndRecoverFromDamage) {
    preferences::setString("word", "true");
    preferences::setInt("number", -3);
    EXPECT_EQ(preferences::getString("word"), "true");
    EXPECT_EQ(preferences::getInt("number"), -3);
    EXPECT_EQ(preferences::getInt("word", 9), 9);

    // The last case is valid JSON but nested 100,000 deep, enough to exhaust the stack of a parser
    // that recurses without a bound.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}';
    for (const std::string& damaged : {std::string(R"({"word": "tr)"), std::string("[1]"), deep}) {
        writeFile(dataPath("preferences.json"), damaged);
        EXPECT_EQ(preferences::getString("word", "none"), "none");
        EXPECT_TRUE(preferences::setInt("number", 4));
        EXPECT_EQ(preferences::getInt("number"), 4);
    }
    EXPECT_GT(log.take("is damaged"), 0);
}

} // namespace
} // namespace platform
