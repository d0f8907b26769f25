#pragma once

#include "net/messages.h"
#include "net/transport.h"

#include <deque>
#include <future>

namespace net {

/// A client's one connection: finds the server, greets it, and queues the messages of both ways.
class Uplink final : private Inlet {
public:
    Uplink(Address server, request::Hello hello);
    ~Uplink() override;

    /// Dials again and again until the server answers; from then on receives.
    void poll(double now);
    /// The oldest notice not yet taken.
    std::optional<Notice> take();
    /// The connection stood and has ended, and every notice has been taken.
    bool lost() const { return closed_ && inbox_.empty(); }

    /// Sends at once, after whatever was queued.
    void send(const Request& request);
    /// Keeps a request for `sendQueued`, in place of any identical one.
    void queue(const Request& request);
    void sendQueued();

private:
    struct Outgoing {
        std::string bytes;
        Delivery delivery;
    };

    void dial(double now);
    std::optional<Host> lookUp();

    void onConnected(ConnectionId connection, Host from) override;
    void onMessage(ConnectionId from, std::string_view bytes) override;
    void onClosed(ConnectionId connection, std::string_view fault) override;

    Address server_;
    request::Hello hello_;
    std::future<std::optional<Host>> lookup_;
    std::unique_ptr<Transport> transport_;
    double nextDial_ = 0;
    bool answered_ = false;
    bool greeted_ = false;
    bool closed_ = false;
    std::deque<Notice> inbox_;
    std::vector<Outgoing> outbox_;
};

} // namespace net
