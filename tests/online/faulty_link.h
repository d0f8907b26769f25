#pragma once

#include "engine/random.h"

#include <map>
#include <optional>
#include <string>

namespace support {

/// What happens to the datagrams that travel one way.
struct Faults {
    float lossShare = 0;
    /// Each takes a time between these, so that they also overtake each other.
    float leastDelay = 0;
    float mostDelay = 0;
    /// Loses whatever carries a move, while the connection itself stays up.
    bool losesMoves = false;
};

/// Stands between one device and the server on loopback, and loses or delays datagrams on a given clock.
class FaultyLink {
public:
    FaultyLink(int serverPort, std::uint64_t seed) : serverPort_(serverPort), random_(seed) {}

    Faults toServer;
    Faults toDevice;

    /// Where the device is to connect.
    int port() const { return front_.port(); }
    /// Takes in what has been sent, and passes on what is due.
    void pump(double now);

private:
    class Socket {
    public:
        struct Datagram {
            int port;
            std::string bytes;
        };

        Socket();
        ~Socket();
        Socket(const Socket&) = delete;
        Socket& operator=(const Socket&) = delete;

        int port() const;
        std::optional<Datagram> receive() const;
        void send(const Datagram& datagram) const;

    private:
        int descriptor_;
    };

    struct Parcel {
        const Socket* via;
        Socket::Datagram datagram;
    };

    void carry(Parcel parcel, const Faults& faults, double now);

    int serverPort_;
    engine::Random random_;
    Socket front_;
    std::map<int, Socket> backs_; ///< One for each port that the device has sent from.
    std::multimap<double, Parcel> underWay_;
};

} // namespace support
