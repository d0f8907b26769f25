/*
 * Drives a RoomService directly, with the fixture standing in as its Outlet. Requests are encoded
 * and handed to the service as if a connection had delivered them, and what it sends back is
 * decoded and kept per connection until a test takes it. Each test starts with a master and a
 * guest in the room "table". Time passes only where a test calls advance(), so rates and timeouts
 * do not depend on the speed of the machine.
 */
#include "damaged_requests.h"
#include "engine/random.h"
#include "net/room_service.h"
#include "support/log_watch.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace net {
namespace {

using namespace request;

// These are connection ids, not the numbers of players in a room: the master's objects have the
// owner 1, although its connection is 0.
constexpr ConnectionId master = 0;
constexpr ConnectionId guest = 1;
constexpr ConnectionId outsider = 2;

/// The service without sockets, so that its peers can send what no client would.
struct RoomServiceTest : testing::Test, Outlet {
    void send(ConnectionId to, std::string_view bytes, Delivery) override {
        const std::optional<Notice> notice = decodeNotice(bytes);
        // The assertion returns from send() on failure, so the empty notice is not dereferenced
        // below.
        ASSERT_TRUE(notice) << "the service sent what no client can read";
        told[to].push_back(*notice);
    }
    // Only noted. The service hears of the end of a connection when a test calls onClosed(), as
    // connect() does before it uses an id again.
    void close(ConnectionId connection) override { closed.insert(connection); }

    void ask(ConnectionId from, const Request& request) { service.onMessage(from, encode(request)); }

    void connect(ConnectionId id, const char* address = "127.0.0.1") {
        // The old connection ends first, and the records are erased after that, so whatever the
        // service does in onClosed() does not show up as news for the new connection.
        service.onClosed(id, "");
        closed.erase(id);
        told.erase(id);
        service.onConnected(id, *Host::parse(address));
        // The name and its secret depend on the id alone. A guest that was dropped therefore comes
        // back with the secret its name first came with, and gets its seat again.
        const std::string nickName = "Player " + std::to_string(id);
        ask(id, Hello{protocolVersion, "2", nickName, support::secretOf(nickName)});
    }

    void enter(ConnectionId id) {
        connect(id);
        ask(id, JoinRoom{"table"});
    }

    void SetUp() override {
        connect(master);
        // The room holds three, which leaves one seat free beside the master and the guest. The
        // guest's arrival stays in the master's notices, and tests that count those clear them
        // first.
        ask(master, CreateRoom{"table", {.maxPlayers = 3}});
        enter(guest);
    }

    template <class Kind>
    std::vector<Kind> take(ConnectionId id) {
        // This empties the whole inbox, and notices of other kinds are lost with it. Whoever wants
        // two kinds from the same moment cannot call it twice.
        std::vector<Kind> found;
        for (const Notice& notice : std::exchange(told[id], {}))
            if (const auto* match = std::get_if<Kind>(&notice)) found.push_back(*match);
        return found;
    }

    /// The guest was dropped for that reason, and the master heard of nothing but its leaving.
    void expectGuestDropped(const char* reason) {
        // The set must hold the guest and nobody else. It is not emptied here, so the guest has to
        // connect again before the next check.
        EXPECT_EQ(closed, std::set{guest}) << reason;
        EXPECT_EQ(log.take(reason), 1) << reason;
        EXPECT_EQ(take<notice::PlayerLeft>(master).size(), 1) << reason;
    }

    // Members are built in this order and destroyed in reverse, so the watch covers the whole life
    // of the service. The two containers below are younger than the service, which therefore must
    // not send or close while it is built or destroyed.
    support::LogWatch log;
    RoomService service{*this};
    std::map<ConnectionId, std::vector<Notice>> told;
    std::set<ConnectionId> closed;
};

TEST_F(RoomServiceTest, DropsAGuestWhoOverstepsAndPassesNothingOn) {
    const std::pair<Request, const char*> cases[] = {
        {ChangeRoom{{.open = false}}, "only the master may change the room"},
        {ChangeScene{"Game"}, "only the master may change the scene"},
        {RemovePlayer{1}, "only the master may remove"},
        {RaiseEvent{1, 0, Receivers::All, true}, "only the master may cache"},
        {Hello{protocolVersion, "2", "Player 0"}, "only once"},
        {CreateObject{1, "two\nlines"}, "bad template name"},
        {UpdateObject{1, Values(limits::listLength + 1)}, "malformed"},
    };
    for (const auto& [request, reason] : cases) {
        told.clear();
        ask(guest, request);
        // Counts notices of every kind, so a request that was passed on before the drop would
        // show. It has to come before expectGuestDropped(), which empties the master's inbox.
        EXPECT_EQ(told[master].size(), 1) << reason;
        expectGuestDropped(reason);
        enter(guest);
    }
}

TEST_F(RoomServiceTest, SeatsANickNameOnlyWithTheSecretThatFirstCameWithIt) {
    const std::string nickName = "Player " + std::to_string(guest);
    const std::string otherSecret = support::secretOf("Mallory");
    // The guest leaves first, so the refusal below comes from the seat that is kept for its name
    // and not from a player who is present.
    ask(guest, LeaveRoom{});
    told.clear();
    service.onConnected(outsider, *Host::parse("127.0.0.1"));
    ask(outsider, Hello{protocolVersion, "2", nickName, otherSecret});
    ask(outsider, JoinRoom{"table"});
    ASSERT_EQ(take<notice::JoinFailed>(outsider).at(0).refusal, Refusal::SeatHeld);
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(log.take("another secret"), 1);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(otherSecret), std::string::npos) << line;
    EXPECT_TRUE(take<notice::PlayerEntered>(master).empty());

    enter(guest);
    EXPECT_EQ(take<notice::PlayerEntered>(master).size(), 1);

    // A client of the first protocol greets without a secret. It is told that it is not accepted.
    constexpr ConnectionId older = 3;
    service.onConnected(older, *Host::parse("127.0.0.1"));
    // The length is given because the second byte is zero and would otherwise end the text. The
    // nine bytes are a list of four: kind 0, version 1, "2" and "Old".
    service.onMessage(older, std::string("\x94\x00\x01\xA1\x32\xA3Old", 9));
    EXPECT_FALSE(take<notice::Greeting>(older).at(0).accepted);
    EXPECT_FALSE(closed.contains(older));
}

TEST_F(RoomServiceTest, AcceptsOnlyNickNamesThatAPlayerCanHave) {
    // Each name stands beside the form in which the log must show it: quoted, with control
    // characters escaped, and cut after twice the permitted length.
    const std::pair<std::string, std::string> refused[] = {
        {"", R"("")"},
        {"-", R"("-")"},
        {"   ", R"("   ")"},
        {"- -", R"("- -")"},
        {"Ann\n", R"("Ann\n")"},
        {std::string("a\0b", 3), R"("a\x00b")"},
        {"\x1b[2J", R"("\x1b[2J")"},
        {"Zo\xc3\xab", "\"Zo\xc3\xab\""},
        {std::string(500, '='), '"' + std::string(2 * limits::nameBytes, '=') + "\"..."}};
    told.clear();
    for (const auto& [nickName, shown] : refused) {
        service.onConnected(outsider, *Host::parse("192.0.2.7"));
        ask(outsider, Hello{protocolVersion, "2", nickName, support::secretOf("Mallory")});
        EXPECT_FALSE(take<notice::Greeting>(outsider).at(0).accepted) << shown;
        EXPECT_EQ(log.take(fmt::format("at 192.0.2.7: its nick name {}", shown)), 1) << shown;
        // The connection stays open after the refusal, so it can still ask for a room. It must not
        // get in without an accepted greeting.
        ask(outsider, JoinRoom{"table"});
        EXPECT_TRUE(take<notice::Joined>(outsider).empty()) << shown;
        service.onClosed(outsider, "");
    }
    EXPECT_TRUE(take<notice::PlayerEntered>(master).empty());
    // What an install and the relay benchmark send.
    for (const std::string nickName : {"Player 01012026120002", "Player 00000000000417", "7"}) {
        service.onConnected(outsider, *Host::parse("192.0.2.7"));
        ask(outsider, Hello{protocolVersion, "2", nickName, support::secretOf(nickName)});
        EXPECT_TRUE(take<notice::Greeting>(outsider).at(0).accepted) << nickName;
        service.onClosed(outsider, "");
    }
}

TEST_F(RoomServiceTest, UpdatesOnlyTheSendersOwnObjects) {
    ask(master, CreateObject{1, "Seat"});
    // Requests carry only a serial, so the guest's 1 means an object of its own, which does not
    // exist. The master's later update still reaching the guest shows that its object was not
    // destroyed.
    ask(guest, UpdateObject{1, {true}});
    ask(guest, DestroyObject{1});
    ask(master, UpdateObject{1, {false}});
    EXPECT_TRUE(take<notice::ObjectUpdated>(master).empty());
    EXPECT_EQ(take<notice::ObjectUpdated>(guest).at(0).id, (ObjectId{1, 1}));
}

TEST_F(RoomServiceTest, BearsASteadyRateButNoFlood) {
    for (int second = 0; second < 30; ++second) {
        service.advance(second);
        for (int i = 0; i < limits::messagesPerSecond; ++i)
            ask(guest, RaiseEvent{6, i});
    }
    EXPECT_TRUE(closed.empty());
    // The clock has not moved since the last round, so this burst comes on top of that second's
    // messages and exceeds the allowance.
    for (int i = 0; i < limits::messageBurst; ++i)
        ask(guest, RaiseEvent{6, i});
    expectGuestDropped("flooded");

    enter(guest);
    // Dividing by 900 while sending over 1000 bytes overshoots by more than a tenth: a burst of
    // 90,000 bytes would give 100 messages and over 100,000 bytes.
    for (int i = 0; i < limits::byteBurst / 900; ++i)
        ask(guest, RaiseEvent{6, std::string(1000, 'x')});
    expectGuestDropped("flooded");
}

TEST_F(RoomServiceTest, BoundsObjectsAndTheCache) {
    // The bound is inclusive, which makes one object more than the limit.
    for (int serial = 0; serial <= static_cast<int>(limits::objectsPerPlayer); ++serial)
        ask(guest, CreateObject{serial, "Seat"});
    expectGuestDropped("too many objects");

    // The same events are cached three times over, yet the guest who enters afterwards gets each
    // once. The cache is then exactly full, and one different payload overfills it.
    for (int copy = 0; copy < 3; ++copy)
        for (int code = 0; code < static_cast<int>(limits::cachedEvents); ++code)
            ask(master, RaiseEvent{code, "same", Receivers::All, true});
    enter(guest);
    EXPECT_EQ(take<Event>(guest).size(), limits::cachedEvents);
    ask(master, RaiseEvent{0, "other", Receivers::All, true});
    EXPECT_EQ(log.take("overfilled"), 1);
}

TEST_F(RoomServiceTest, BoundsConnectionsFromOneRemoteAddressAndRooms) {
    for (ConnectionId id = 0; id <= limits::connectionsPerAddress; ++id)
        connect(outsider + id, "192.0.2.7");
    EXPECT_EQ(closed, std::set{outsider + limits::connectionsPerAddress});

    // The table from SetUp() already counts as a room, so the last of these requests is one too
    // many. With a limit of 10, ids 100 to 109 would ask and 109 be refused.
    for (ConnectionId id = 100; id < 100 + limits::rooms; ++id) {
        connect(id);
        ask(id, CreateRoom{std::to_string(id), {}});
    }
    EXPECT_EQ(service.roomCount(), limits::rooms);
    EXPECT_EQ(take<notice::CreateFailed>(99 + limits::rooms).at(0).refusal, Refusal::ServerFull);

    ask(outsider, JoinLobby{});
    // The list may arrive in several notices, so their sizes are added up.
    std::size_t listed = 0;
    for (const notice::RoomList& list : take<notice::RoomList>(outsider))
        listed += list.rooms.size();
    EXPECT_EQ(listed, limits::rooms);
}

TEST_F(RoomServiceTest, DropsAPeerThatNeverGreets) {
    service.onConnected(outsider, Host{});
    service.advance(limits::greetingSeconds + 1);
    EXPECT_EQ(closed, std::set{outsider});
}

TEST_F(RoomServiceTest, SurvivesMutatedMessagesAndKeepsOtherRoomsUndisturbed) {
    const std::vector<Request> samples = sampleRequests();
    constexpr int peers = 8;
    engine::Random random(9);
    support::Mutator mutator = requestMutator();
    told.clear();
    for (int round = 0; round < 40'000; ++round) {
        // A millisecond per round makes 40 seconds in all, so allowances that grow with time can
        // recover between messages.
        service.advance(round * 0.001);
        const ConnectionId id = outsider + random.range(0, peers);
        // A peer that is new or was dropped connects afresh and first sends one of the early
        // samples, which deal with lobby and rooms. Otherwise most messages would meet a peer that
        // is in no room.
        if (!told.contains(id) || closed.contains(id)) {
            connect(id);
            ask(id, samples[random.range(1, 4)]);
        }
        const std::string message = encode(random.pick(samples));
        service.onMessage(id, random.range(0, 3) == 0 ? mutator.mutate(message) : message);
    }
    for (ConnectionId id = outsider; id < outsider + peers; ++id)
        service.onClosed(id, "");

    // With the peers gone their rooms must be gone too, which leaves the table. The guest's event
    // then shows that it still works.
    EXPECT_EQ(service.roomCount(), 1);
    EXPECT_TRUE(told[master].empty());
    ask(guest, RaiseEvent{6, 17});
    EXPECT_EQ(take<Event>(master).at(0).payload, Value(17));
}

} // namespace
} // namespace net
