/*
 * Runs a room server and scripted peers inside the test's own process. Both are polled in the late
 * phase of the game's frames, so nothing moves on the network side unless the `GameDriver` runs
 * frames, which is why connecting, hosting and joining all run some before they return.
 */
#include "support/local_server.h"

#include "services/multiplayer.h"
#include "support/test_secret.h"

namespace support {
namespace {

// Changes only the server's address and keeps the rest of the configuration.
int configureServer(int port) {
    platform::Configuration configuration = platform::configuration();
    configuration.server = {"127.0.0.1", static_cast<std::uint16_t>(port)};
    platform::setConfiguration(configuration);
    return port;
}

} // namespace

int configureDeadServer() {
    // It is never polled, and keeps the port from any other program.
    static const net::Server dead({.port = 0});
    return configureServer(dead.port());
}

void Peer::stream(const std::string& templateName, net::Values values) {
    // The same template keeps its object and only gets new values; another one replaces the
    // object.
    if (std::exchange(templateName_, templateName) != templateName) {
        destroyObject(object_);
        object_ = createObject(templateName);
    }
    state_ = std::move(values);
}

void Peer::sit(const std::string& name, int icon, int color, bool ready) {
    stream("PlayerOnlineNewGame", {nickName(), name, icon, color, ready});
}

void Peer::onStreamTick() {
    // Until `stream` has supplied values there is nothing to send.
    if (!state_.empty()) updateObject(object_, state_);
}

void Peer::onObjectUpdate(net::ObjectId id, const net::Values& values) {
    // Keeps what the game under test sends and ignores the other peers.
    if (id.owner == Tessavon::onlineClient().playerNumber()) updates.push_back(values);
}

LocalServer::LocalServer() : frames_(engine::world().latePhase.subscribe([this] { poll(); })) {
    configureServer(server_->port());
}

LocalServer& LocalServer::openLobby(GameDriver& game) {
    auto& server = engine::world().service<LocalServer>();
    // Must be set before `settle`, which runs the game through it.
    server.game_ = &game;
    game.tap("Online");
    server.settle();
    return server;
}

void LocalServer::poll() {
    const double now = engine::world().clock.realTime();
    for (Peer& peer : peers_)
        peer.poll(now);
    // `stop` leaves no server, yet the peers are still polled and can notice the loss.
    if (server_) server_->poll(now);
}

Peer& LocalServer::connect(const std::string& nickName) {
    // The deque keeps references to earlier peers valid when another is added.
    Peer& peer = peers_.emplace_back();
    peer.setSceneSync(true);
    peer.connect({.port = server_->port()}, "2", nickName, secretOf(nickName));
    game_->runUntil([&] { return peer.connected(); });
    return peer;
}

Peer& LocalServer::host(const std::string& nickName, const std::string& room, net::RoomOptions options) {
    Peer& peer = connect(nickName);
    peer.createRoom(room, options);
    settle();
    return peer;
}

Peer& LocalServer::join(const std::string& nickName, const std::string& room) {
    Peer& peer = connect(nickName);
    peer.joinRoom(room);
    settle();
    return peer;
}

} // namespace support
