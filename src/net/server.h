#pragma once

#include "net/room_service.h"

namespace net {

/// The room service on a socket.
class Server {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` if it cannot listen there.
    explicit Server(const Address& address) : transport_(Transport::listen(address)), service_(*transport_) {}

    /// Serves what has arrived. `now` is in seconds and never runs backwards.
    void poll(double now) {
        service_.advance(now);
        transport_->poll(now, service_);
        transport_->flush();
    }

    /// Sleeps until there may be something to serve, for `seconds` at most.
    void wait(double seconds) { transport_->wait(seconds); }

    int port() const { return transport_->port(); }

private:
    std::unique_ptr<Transport> transport_;
    RoomService service_;
};

} // namespace net
