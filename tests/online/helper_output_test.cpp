// A program that a test starts, such as the proxy or a raw peer, writes its lines whenever it likes, and the
// test reads them only when it asks something of the program. The program must never wait on the test.

#include "support/child_process.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace support {
namespace {

TEST(HelperOutput, IsTakenInWhileTheTestWaitsOnSomethingElse) {
    // Unbuffered, as in a shell that sets PYTHONUNBUFFERED, each word is a write of its own.
    constexpr int lines = 20000;
    ChildProcess helper("/usr/bin/python3",
                        {"-u", "-c", fmt::format("for n in range({}): print('count', n)", lines)});
    // The test waits on the program's end, not on its lines; the program ends once it has written them.
    ASSERT_EQ(helper.finish(), 0) << "the helper stood still in a write";
    for (int n = 0; n < lines; ++n)
        ASSERT_EQ(helper.readLine(), fmt::format("count {}", n));
    EXPECT_EQ(helper.readLineIfAny(), std::nullopt);
}

} // namespace
} // namespace support
