/*
 * Relays UDP datagrams between a device and a server on loopback, with loss and delay drawn at
 * random. What one socket receives gets a due time, and another socket sends it once `pump` is
 * called with a clock that has reached it.
 */
#include "faulty_link.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace support {
namespace {

struct LoopbackAddress : sockaddr_in {
    explicit LoopbackAddress(int port = 0)
        : sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}} {}

    sockaddr* generic() { return reinterpret_cast<sockaddr*>(static_cast<sockaddr_in*>(this)); }

    socklen_t size = sizeof(sockaddr_in);
};

} // namespace

FaultyLink::Socket::Socket() : descriptor_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    LoopbackAddress any;
    if (bind(descriptor_, any.generic(), any.size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open a socket");
}

FaultyLink::Socket::~Socket() {
    close(descriptor_);
}

int FaultyLink::Socket::port() const {
    LoopbackAddress own;
    getsockname(descriptor_, own.generic(), &own.size);
    return ntohs(own.sin_port);
}

std::optional<FaultyLink::Socket::Datagram> FaultyLink::Socket::receive() const {
    std::array<char, 4096> buffer{};
    LoopbackAddress from;
    const ssize_t count = recvfrom(descriptor_, buffer.data(), buffer.size(), 0, from.generic(), &from.size);
    // The socket does not block, so an empty queue ends the loops in `pump`; an empty datagram
    // counts 0 and still travels.
    if (count < 0) return std::nullopt;
    return Datagram{ntohs(from.sin_port), std::string(buffer.data(), count)};
}

void FaultyLink::Socket::send(const Datagram& datagram) const {
    LoopbackAddress to(datagram.port);
    sendto(descriptor_, datagram.bytes.data(), datagram.bytes.size(), 0, to.generic(), to.size);
}

void FaultyLink::pump(double now) {
    // A new device port gets a socket of its own, so the server sees it as a separate peer. Map
    // nodes stay put, so parcels can point to them.
    while (const auto sent = front_.receive())
        carry({&backs_[sent->port], {serverPort_, sent->bytes}}, toServer, now);
    for (const auto& [devicePort, back] : backs_)
        while (const auto sent = back.receive())
            carry({&front_, {devicePort, sent->bytes}}, toDevice, now);
    // Comes after both intakes, so a parcel without delay leaves in the same call.
    while (!underWay_.empty() && underWay_.begin()->first <= now) {
        const Parcel parcel = std::move(underWay_.extract(underWay_.begin()).mapped());
        parcel.via->send(parcel.datagram);
    }
}

void FaultyLink::carry(Parcel parcel, const Faults& faults, double now) {
    if (faults.losesMoves && parcel.datagram.bytes.find("Card") != std::string::npos) return;
    if (random_.between(0, 1) < faults.lossShare) return;
    // With delays from 0.1 to 0.3, a parcel taken in at 1.00 may be due at 1.30, after one taken
    // in at 1.02 and due at 1.15.
    underWay_.emplace(now + random_.between(faults.leastDelay, faults.mostDelay), std::move(parcel));
}

} // namespace support
