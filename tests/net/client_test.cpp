/*
 * Tests clients and server together, first inside one process on a clock moved by hand, then
 * against the real server program over the wire. In the fixture a test asks a client for
 * something, runs the clock so that messages travel, and compares the lines the client has heard
 * since the last look. Nothing arrives without polling, which also lets a test silence one side by
 * not polling it. The program tests use separate processes and real waiting, so their waits are
 * bounded.
 */
#include "damaged_requests.h"
#include "engine/random.h"
#include "net/server.h"
#include "recording_client.h"
#include "support/log_watch.h"
#include "support/server_process.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <list>
#include <thread>

namespace net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Clients and a server on loopback, all on one clock that only the test moves.
struct ClientTest : testing::Test {
    // Clients go first and the server after them, at the same time value, so an answer reaches a
    // client in a later step at the earliest. A frozen client is left out and so looks silent to
    // the server.
    void step(double seconds) {
        now += seconds;
        for (RecordingClient& client : clients)
            if (!client.frozen) client.poll(now);
        if (server) server->poll(now);
    }

    // The default of 0.5 seconds makes about 25 steps, enough for a request and its answer to go
    // back and forth.
    void run(double seconds = 0.5) {
        for (const double end = now + seconds; now < end;)
            step(0.02);
    }

    RecordingClient& connect(const std::string& nickName, const std::string& version = "2") {
        // The references handed out stay valid while more clients connect, because a list does not
        // move its elements.
        RecordingClient& client = clients.emplace_back();
        client.setSceneSync(true);
        client.connect(address, version, nickName, support::secretOf(nickName));
        run();
        return client;
    }

    RecordingClient& join(const std::string& nickName, const std::string& version = "2") {
        RecordingClient& client = connect(nickName, version);
        // Throws away the reports of connecting, so that the caller hears just the outcome of
        // joining.
        client.heard();
        client.joinRoom("table");
        run();
        return client;
    }

    /// Ann's room, with Bob and Cy in it and one place free.
    auto openTable() {
        RecordingClient& ann = connect("Ann");
        ann.createRoom("table", {.maxPlayers = 4});
        RecordingClient& bob = join("Bob");
        RecordingClient& cy = join("Cy");
        // Reading the reports empties them, so the tests start with silent clients. The players
        // are numbered in order of arrival: Ann 1, Bob 2 and Cy 3, with Ann as the master.
        for (RecordingClient& client : clients)
            client.heard();
        return std::tie(ann, bob, cy);
    }

    support::LogWatch log;
    double now = 0;
    // Port 0 lets the system pick a free port. The address below reads that port, so the server
    // must stay declared before it.
    std::optional<Server> server{Address{.port = 0}};
    Address address{.port = server->port()};
    std::list<RecordingClient> clients;
};

TEST_F(ClientTest, KeepsTryingUntilAServerAnswers) {
    RecordingClient& ann = clients.emplace_back();
    ann.connect(address, "2", "Ann", support::secretOf("Ann"));
    // Polls the client alone: the server exists but is never polled, so a minute passes without an
    // answer, and nothing may be reported.
    for (int second = 0; second < 60; ++second)
        ann.poll(now += 1);
    EXPECT_THAT(ann.heard(), IsEmpty());
    run(5);
    EXPECT_THAT(ann.heard(), ElementsAre("connected"));
    EXPECT_THAT(connect("").heard(), ElementsAre("not accepted"));
}

TEST_F(ClientTest, ListsVisibleRoomsOfTheSameVersion) {
    auto [ann, bob, cy] = openTable();
    connect("Hidden").createRoom("secret", {.visible = false});
    connect("Older", "1").createRoom("old", {});
    RecordingClient& watcher = connect("Watcher");
    run();
    watcher.joinLobby();
    run();
    // The hidden room and the one of version "1" are missing from the list.
    EXPECT_THAT(watcher.heard(), ElementsAre("connected", "table 3/4"));

    // Running the clock after each change gives the watcher a separate report for it. Without
    // that, changes could reach the list together.
    cy.leaveRoom();
    run();
    ann.setOpen(false);
    run();
    ann.setVisible(false);
    run();
    EXPECT_THAT(watcher.heard(), ElementsAre("table 2/4", "table 2/4 closed", "table unlisted"));
    EXPECT_FALSE(bob.room()->options.open);
    // Being unlisted does not lock a room: whoever knows its name can still join.
    watcher.joinRoom("secret");
    run();
    EXPECT_THAT(watcher.heard(), ElementsAre("joined"));
}

TEST_F(ClientTest, TellsWhyARoomIsRefused) {
    auto [ann, bob, cy] = openTable();
    EXPECT_THAT(join("Bob").heard(), ElementsAre(describe(Refusal::NickNameTaken)));
    // The room exists, but for a client of version "1" it is as if it did not.
    EXPECT_THAT(join("Di", "1").heard(), ElementsAre(describe(Refusal::NoSuchRoom)));
    ann.setOpen(false);
    EXPECT_THAT(join("Di").heard(), ElementsAre(describe(Refusal::Closed)));
    ann.setOpen(true);
    // Three players are in the room, so lowering the limit to 3 makes it full at once.
    ann.setMaxPlayers(3);
    RecordingClient& di = join("Di");
    di.createRoom("table", {});
    di.createRoom("hall", {.maxPlayers = 7});
    run();
    EXPECT_THAT(di.heard(), ElementsAre(describe(Refusal::Full), describe(Refusal::NameTaken),
                                        describe(Refusal::BadOptions)));
}

TEST_F(ClientTest, SendsEventsToTheirReceiversWithTheTrueSender) {
    auto [ann, bob, cy] = openTable();
    bob.raiseEvent(1, {}, Receivers::Master);
    bob.raiseEvent(2, {}, Receivers::Others);
    bob.raiseEvent(3, {}, Receivers::All);
    // Bob is not the master, and nobody hears his cached event, not even himself.
    bob.raiseCachedEvent(4, {});
    run();
    EXPECT_THAT(ann.heard(), ElementsAre("event 1 from 2", "event 2 from 2", "event 3 from 2"));
    EXPECT_THAT(bob.heard(), ElementsAre("event 3 from 2"));
    EXPECT_THAT(cy.heard(), ElementsAre("event 2 from 2", "event 3 from 2"));
}

TEST_F(ClientTest, PassesTheRoomOnWhenTheMasterLeavesAndTakesHerBackAsTheLast) {
    auto [ann, bob, cy] = openTable();
    ann.raiseCachedEvent(1, 0);
    ann.announceScene("Game");
    ann.updateObject(ann.createObject("Seat"), {});
    run();
    // Created while Ann still leads, so the object has to outlive the change of master and be
    // shown to her when she returns.
    bob.createObject("Seat");
    ann.disconnect();
    run();
    EXPECT_THAT(ann.heard(), ElementsAre("event 1 from 1 as master", "left"));
    EXPECT_THAT(bob.heard(), ElementsAre("event 1 from 1 as master", "scene Game", "Seat of 1", "update of 1",
                                         "object of 1 gone", "Ann left"));
    EXPECT_TRUE(bob.isMaster());
    EXPECT_FALSE(cy.isMaster());

    // Uses the same number as Ann's cached event and takes its place: the returning player hears
    // event 1 once, with -1 as its sender.
    bob.raiseCachedEvent(1, 0);
    RecordingClient& back = join("Ann");
    EXPECT_THAT(back.heard(), ElementsAre("joined", "scene Game", "event 1 from -1 as master", "Seat of 2"));
    EXPECT_EQ(cy.room()->players.back().nickName, "Ann");
    // Numbers are not given out twice. Ann was 1, but 2 and 3 followed, so she comes back as 4.
    EXPECT_EQ(back.playerNumber(), 4);
}

TEST_F(ClientTest, LetsOnlyTheMasterRemoveAPlayerAndTellsTheRemovedWhy) {
    auto [ann, bob, cy] = openTable();
    // Bob is not the master, so his request has no effect. Had it worked, Ann could not remove Cy
    // in the next line.
    bob.removePlayer(ann.playerNumber());
    ann.removePlayer(cy.playerNumber());
    run();
    EXPECT_THAT(cy.heard(), ElementsAre("left"));
    EXPECT_EQ(cy.departure(), Departure::Removed);
    // Removal ends the stay in the room, not the connection.
    EXPECT_TRUE(cy.connected());
    EXPECT_THAT(bob.heard(), ElementsAre("Cy left"));
    ann.heard();

    // The master's own removal is leaving.
    ann.removePlayer(ann.playerNumber());
    run();
    bob.leaveRoom();
    run();
    EXPECT_THAT(ann.heard(), ElementsAre("left"));
    EXPECT_THAT(bob.heard(), ElementsAre("Ann left", "left"));
    EXPECT_EQ(bob.departure(), Departure::Asked);
    EXPECT_TRUE(ann.connected());
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(ClientTest, GivesUpOnWhoeverIsSilentForTenSeconds) {
    auto [ann, bob, cy] = openTable();
    // Half a minute without any event, but with polling, must not count as silence.
    run(30);
    cy.frozen = true;
    // The two runs put the limit between 8.5 and 10.5 seconds after the last poll of Cy.
    run(8.5);
    EXPECT_THAT(ann.heard(), IsEmpty());
    run(2);
    EXPECT_THAT(ann.heard(), ElementsAre("Cy left"));
    EXPECT_EQ(log.take("fell silent"), 1);

    // Now the server is the silent one: Ann alone is polled for 10.5 seconds and must give up on
    // it by herself.
    for (int tenth = 0; tenth < 105; ++tenth)
        ann.poll(now += 0.1);
    EXPECT_THAT(ann.heard(), ElementsAre("left", "lost"));
}

TEST_F(ClientTest, HoldsReportsBackWhilePausedAndStaysConnected) {
    auto [ann, bob, cy] = openTable();
    bob.pause(true);
    ann.raiseEvent(1, {}, Receivers::Others);
    // Twice the time after which a silent player is dropped, so Bob's client must keep answering
    // while it holds the event back.
    run(20);
    EXPECT_THAT(bob.heard(), IsEmpty());
    bob.pause(false);
    run();
    EXPECT_THAT(bob.heard(), ElementsAre("event 1 from 1 as master"));
}

TEST_F(ClientTest, StaysWithinTheLimitsWhenAskedOnEveryFrameAtAnyRate) {
    auto [ann, bob, cy] = openTable();
    constexpr int framesPerSecond = 1000;
    // In 5 seconds each of the five events is raised 5000 times, far above the rate of ticks. The
    // client has to merge them, so that Cy hears about one per number and tick: 5 numbers times 5
    // seconds times the ticks per second. The long texts also press on the limits of size, and an
    // empty log shows that the server had nothing to object to.
    for (int frame = 0; frame < 5 * framesPerSecond; ++frame) {
        for (int item = 1; item <= 5; ++item) {
            bob.raiseEvent(0, item, Receivers::Master);
            ann.raiseCachedEvent(item, Values(6, std::string(64, 'n')));
        }
        step(1.0 / framesPerSecond);
    }
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_NEAR(cy.heard().size(), 5 * 5 * limits::ticksPerSecond, 10);
}

TEST(ServerProgram, ServesOnTheNamedPortUntilItIsStopped) {
    support::ServerProcess server;
    RecordingClient ann;
    ann.connect({"localhost", server.address.port}, "2", "Ann", support::secretOf("Ann"));
    // The client's clock crawls, so that however slow the machine is, nothing times out.
    for (int step = 0; step < 30'000 && !ann.connected(); ++step) {
        // The last step stands at 3 seconds for the client, although at least 30 real seconds have
        // passed by then.
        ann.poll(step * 1e-4);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ann.connected());

    // A second server on the same port must end with code 1 while the first goes on serving.
    const std::string takenPort = std::to_string(server.address.port);
    EXPECT_EQ(support::ChildProcess(support::builtProgram("tessavon-server"), {"--port", takenPort}).finish(),
              1);
    EXPECT_EQ(server.finish(SIGTERM), 0);
}

/// A peer on the wire that says whatever it likes.
struct RawPeer final : Inlet {
    RawPeer(int port, double now, int number)
        : transport(Transport::connect(*Host::parse("127.0.0.1"), port, now)),
          hello(encode(request::Hello{protocolVersion, "2", fmt::format("Mallory {}", number),
                                      support::secretOf("Mallory")})) {}

    void onConnected(ConnectionId, Host) override { transport->send(0, hello, Delivery::Reliable); }
    void onMessage(ConnectionId, std::string_view) override { greeted = true; }
    void onClosed(ConnectionId, std::string_view) override { closed = true; }

    std::unique_ptr<Transport> transport;
    std::string hello;
    bool greeted = false;
    bool closed = false;
};

TEST(ServerProgram, SurvivesMutatedMessagesOverTheWireAndKeepsItsPlayers) {
    support::ServerProcess server;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    RecordingClient ann;
    RecordingClient bob;
    std::list<RawPeer> peers;
    const auto poll = [&] {
        const double now = seconds();
        ann.poll(now);
        bob.poll(now);
        for (RawPeer& peer : peers)
            peer.transport->poll(now, peer);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    };
    // Polls until the condition holds, for 30 real seconds at most, so a lost message fails the
    // test instead of hanging it.
    const auto await = [&](const std::function<bool()>& condition) {
        for (const double end = seconds() + 30; !condition() && seconds() < end;)
            poll();
        return condition();
    };
    ann.connect(server.address, "2", "Ann", support::secretOf("Ann"));
    bob.connect(server.address, "2", "Bob", support::secretOf("Bob"));
    ASSERT_TRUE(await([&] { return ann.connected() && bob.connected(); }));
    ann.createRoom("table", {.maxPlayers = 2});
    ASSERT_TRUE(await([&] { return ann.room() != nullptr; }));
    bob.joinRoom("table");
    ASSERT_TRUE(await([&] { return bob.room() != nullptr; }));

    const std::vector<Request> samples = sampleRequests();
    engine::Random random(5);
    support::Mutator mutator = requestMutator();
    constexpr int peerCount = 6;
    int arrivals = 0;
    for (int round = 0; round < 4000; ++round) {
        // Replaces the peers the server has dropped, which brings the list back to 6. The random
        // step into the list below relies on that.
        std::erase_if(peers, [](const RawPeer& peer) { return peer.closed; });
        while (std::ssize(peers) < peerCount)
            peers.emplace_back(server.address.port, seconds(), ++arrivals);
        RawPeer& peer = *std::next(peers.begin(), random.range(0, peerCount));
        // A peer sends nothing more until the server has answered its greeting. Then about one
        // message in three is mutated, and the others are valid.
        if (peer.greeted) {
            const std::string message = encode(random.pick(samples));
            peer.transport->send(0, random.range(0, 3) == 0 ? mutator.mutate(message) : message,
                                 Delivery::Reliable);
            peer.transport->flush();
        }
        poll();
    }
    // The first 6 arrivals merely fill the list, so more than 12 means that at least 7 peers were
    // replaced.
    EXPECT_GT(arrivals, 2 * peerCount) << "the server should have dropped the worst of them";

    // Clears what Bob heard during the storm, so that the event now sent between the two real
    // players is the sole thing left to hear.
    bob.heard();
    ann.raiseEvent(6, 17, Receivers::Others);
    EXPECT_TRUE(await([&] { return !bob.lines.empty(); }));
    EXPECT_THAT(bob.heard(), ElementsAre("event 6 from 1 as master"));
    peers.clear();
    EXPECT_EQ(server.finish(SIGTERM), 0);
}

} // namespace
} // namespace net
