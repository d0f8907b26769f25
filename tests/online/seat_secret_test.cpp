/*
 * Follows one secret file through creation, rereading, loosened permissions and damaged content,
 * each step starting from the file that the step before it left.
 */
#include "net/hosted_room.h"
#include "online/seat_secret.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Tessavon {
namespace {

mode_t permissions(const platform::Path& path) {
    struct stat status {};
    // A failed stat does not stop the test, but the zeroed status then yields 0, which cannot pass
    // for 0600.
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 0777;
}

TEST(SeatSecret, IsKeptForItsOwnerAloneAndMadeAnewOnlyWhenDamaged) {
    support::TemporaryDataFolder folder;
    support::LogWatch log;
    const platform::Path file = platform::dataPath("seat.secret");
    const std::string secret = seatSecret();
    EXPECT_TRUE(net::isValidSecret(secret));
    EXPECT_EQ(permissions(file), 0600);
    EXPECT_EQ(seatSecret(), secret);

    ::chmod(file.c_str(), 0644);
    // Loosened permissions alone keep the secret: the same call returns it and narrows 0644 back
    // to 0600.
    EXPECT_EQ(seatSecret(), secret);
    EXPECT_EQ(permissions(file), 0600);
    EXPECT_EQ(log.take("could be read by others"), 1);

    platform::writeFile(file, "not hexadecimal\n");
    const std::string replaced = seatSecret();
    EXPECT_TRUE(net::isValidSecret(replaced));
    EXPECT_NE(replaced, secret);
    EXPECT_EQ(log.take("is damaged"), 1);
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

} // namespace
} // namespace Tessavon
