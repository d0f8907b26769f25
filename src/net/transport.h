#pragma once

#include "net/room.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace net {

/// Names one connection of a transport. It is given out again once the connection has closed.
using ConnectionId = std::size_t;

/// An IPv4 address in network byte order.
struct Host {
    std::uint32_t bits = 0;

    /// Reads a dotted address.
    static std::optional<Host> parse(const std::string& text);
    /// Also looks names up, which can take seconds.
    static std::optional<Host> resolve(const std::string& name);

    bool isLoopback() const;
    std::string text() const;
    bool operator==(const Host&) const = default;
};

enum class Delivery {
    Reliable,
    Lossy, ///< May be lost, but never overtakes an earlier message.
};

/// The sending side of a set of connections. Calls for a closed connection do nothing.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void send(ConnectionId to, std::string_view bytes, Delivery delivery) = 0;
    /// Nothing more is reported of the connection, not even that it closed.
    virtual void close(ConnectionId connection) = 0;
};

/// The receiving side of a set of connections.
class Inlet {
public:
    virtual ~Inlet() = default;
    virtual void onConnected(ConnectionId connection, Host from) = 0;
    virtual void onMessage(ConnectionId from, std::string_view bytes) = 0;
    /// `fault` is empty when the peer said goodbye.
    virtual void onClosed(ConnectionId connection, std::string_view fault) = 0;
};

/// Ordered messages over UDP. Its timers all run on the clock given to `poll`, so a test may run them
/// at any speed. All transports of a process must be used on one thread.
class Transport final : public Outlet {
public:
    /// Accepts connections; port 0 takes a free one. Throws `std::runtime_error` if it cannot listen.
    static std::unique_ptr<Transport> listen(const Address& address);
    /// Starts the one connection of a client, which has the id 0. Null if there is no socket to be had.
    static std::unique_ptr<Transport> connect(Host host, int port, double now);

    /// Says goodbye to every peer, without waiting for an answer.
    ~Transport() override;

    /// Reports what has arrived and closes silent or choked connections. `now` is in seconds.
    void poll(double now, Inlet& inlet);
    /// Puts what was sent since the last call on the wire.
    void flush();
    /// Sleeps until a datagram arrives, for `seconds` at most.
    void wait(double seconds);

    void send(ConnectionId to, std::string_view bytes, Delivery delivery) override;
    void close(ConnectionId connection) override;

    int port() const;

private:
    struct State;
    explicit Transport(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace net
