#pragma once

#include "net/client.h"
#include "net/server.h"
#include "support/game_driver.h"

#include <deque>

namespace support {

/// Another player, who sends just what the test makes them send.
struct Peer final : net::SceneListener, net::Client {
    Peer() : Client(static_cast<SceneListener&>(*this)) {}

    /// From now on the peer has one object of that template, which sends `values` on every tick.
    void stream(const std::string& templateName, net::Values values);
    /// Streams a seat of the waiting room.
    void sit(const std::string& name, int icon, int color, bool ready = false);

    void onStreamTick() override;
    void onEvent(const net::Event& event) override { events.push_back(event); }
    void onObjectUpdate(net::ObjectId id, const net::Values& values) override;

    std::vector<net::Event> events;
    /// What the game's own objects have sent.
    std::vector<net::Values> updates;

private:
    std::string templateName_;
    net::ObjectId object_;
    net::Values state_;
};

/// Configures the game for a port at which nothing answers, and returns it.
int configureDeadServer();

/// A room server that the game under test is configured for. It and its peers run with the game's frames.
class LocalServer {
public:
    LocalServer();

    /// Takes the game from the menu to the lobby and waits for its connection.
    static LocalServer& openLobby(GameDriver& game);

    /// A new peer in a new room, or in an existing one.
    Peer& host(const std::string& nickName, const std::string& room, net::RoomOptions options = {});
    Peer& join(const std::string& nickName, const std::string& room);

    /// Runs until whatever has been sent has arrived and been answered.
    void settle() { game_->runSeconds(1); }
    /// Shuts the server down, which says goodbye to every client.
    void stop() { server_.reset(); }
    /// A new server on the same port, which knows no room.
    void start() { server_.emplace(net::Address{.port = port_}); }

private:
    Peer& connect(const std::string& nickName);
    void poll();

    GameDriver* game_ = nullptr;
    std::optional<net::Server> server_{std::in_place, net::Address{.port = 0}};
    int port_ = server_->port();
    std::deque<Peer> peers_;
    engine::Subscription frames_;
};

} // namespace support
