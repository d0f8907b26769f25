#include "faulty_link.h"
#include "net/recording_client.h"
#include "net/server.h"
#include "support/test_secret.h"

#include <gmock/gmock.h>

#include <functional>

namespace support {
namespace {

using testing::ElementsAre;

/// Ann and Bob at one table, each behind a line that can be made to fail, on a clock of the test's own.
struct LineOutage : testing::Test {
    void step() {
        now += 0.02;
        ann.poll(now);
        bob.poll(now);
        annLine.pump(now);
        bobLine.pump(now);
        server.poll(now);
        annLine.pump(now);
        bobLine.pump(now);
    }

    void runUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (const double end = now + seconds; !condition() && now < end;)
            step();
        ASSERT_TRUE(condition());
    }

    void SetUp() override {
        ann.connect({"127.0.0.1", annLine.port()}, "2", "Ann", support::secretOf("Ann"));
        bob.connect({"127.0.0.1", bobLine.port()}, "2", "Bob", support::secretOf("Bob"));
        runUntil([&] { return ann.connected() && bob.connected(); });
        ann.createRoom("table", {.maxPlayers = 2});
        runUntil([&] { return ann.room() != nullptr; });
        bob.joinRoom("table");
        runUntil([&] { return bob.room() != nullptr; });
        ann.heard();
        bob.heard();
    }

    double now = 0;
    net::Server server{{.port = 0}};
    FaultyLink annLine{server.port(), 1};
    FaultyLink bobLine{server.port(), 2};
    net::RecordingClient ann;
    net::RecordingClient bob;
};

// A lost message is sent again after ever longer waits; were they not bounded, one that was lost a few
// times in a row would hold up the game for many seconds after the line is back.
TEST_F(LineOutage, AMessageSentDuringAnOutageArrivesSoonAfterTheLineIsBack) {
    for (const double seconds : {2.0, 4.0, 7.0}) {
        annLine.toServer.lossShare = 1;
        ann.raiseEvent(6, static_cast<int>(seconds), net::Receivers::Others);
        for (const double end = now + seconds; now < end;)
            step();
        annLine.toServer.lossShare = 0;
        const double back = now;
        runUntil([&] { return !bob.lines.empty(); });
        EXPECT_LT(now - back, 1.2) << "after an outage of " << seconds << " s";
        EXPECT_THAT(bob.heard(), ElementsAre("event 6 from 1 as master"));
    }
}

} // namespace
} // namespace support
