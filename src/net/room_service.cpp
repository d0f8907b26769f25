#include "net/room_service.h"

#include "platform/cipher.h"
#include "platform/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace net {

void RoomService::advance(double now) {
    now_ = now;
    if (now < nextRound_) return;
    nextRound_ = now + limits::roomListSeconds;
    for (auto next = peers_.begin(); next != peers_.end();) {
        Peer& peer = (next++)->second;
        if (peer.nickName.empty() && now - peer.connectedAt > limits::greetingSeconds)
            drop(peer, "it never said hello");
    }
    updateLobbies();
}

void RoomService::onConnected(ConnectionId connection, Host from) {
    Peer& peer = peers_.emplace(connection, Peer{connection, from, now_}).first->second;
    if (from.isLoopback()) return;
    const std::size_t fromThere =
        std::ranges::count_if(peers_, [from](const auto& entry) { return entry.second.host == from; });
    if (fromThere > limits::connectionsPerAddress) drop(peer, "its address has too many connections");
}

void RoomService::onMessage(ConnectionId from, std::string_view bytes) {
    const auto found = peers_.find(from);
    if (found == peers_.end()) return;
    if (const Offence offence = receive(found->second, bytes); !offence.empty()) drop(found->second, offence);
}

void RoomService::onClosed(ConnectionId connection, std::string_view fault) {
    if (const auto found = peers_.find(connection); found != peers_.end()) forget(found->second, fault);
}

Offence RoomService::receive(Peer& peer, std::string_view bytes) {
    if (!charge(peer, bytes.size())) return "it flooded the server";
    const std::optional<Request> request = decodeRequest(bytes);
    if (!request) return "it sent a malformed message";
    if (std::holds_alternative<request::Hello>(*request) != peer.nickName.empty())
        return "it must say hello first, and only once";
    return std::visit([&](const auto& body) { return handle(peer, body); }, *request);
}

bool RoomService::charge(Peer& peer, std::size_t bytes) const {
    const double elapsed = now_ - peer.chargedAt;
    peer.chargedAt = now_;
    const auto pay = [elapsed](double& credit, double perSecond, double burst, double cost) {
        credit = std::min(burst, credit + elapsed * perSecond) - cost;
        return credit >= 0;
    };
    return pay(peer.messageCredit, limits::messagesPerSecond, limits::messageBurst, 1) &&
           pay(peer.byteCredit, limits::bytesPerSecond, limits::byteBurst, static_cast<double>(bytes));
}

void RoomService::drop(Peer& peer, Offence offence) {
    outlet_.close(peer.connection);
    forget(peer, offence);
}

void RoomService::forget(Peer& peer, Offence offence) {
    if (!offence.empty())
        platform::logWarning(fmt::format("Dropped the peer at {}: {}", peer.host.text(), offence));
    leave(peer);
    peers_.erase(ConnectionId{peer.connection});
}

void RoomService::tell(const Peer& peer, const Notice& notice) {
    outlet_.send(peer.connection, encode(notice), Delivery::Reliable);
}

/// A client of another protocol is told that it is not accepted, and leaves by itself.
Offence RoomService::handle(Peer& peer, const request::Hello& hello) {
    const bool accepted = hello.protocol == protocolVersion && isValidName(hello.gameVersion) &&
                          isValidName(hello.nickName) && isValidSecret(hello.secret);
    if (accepted) {
        peer.gameVersion = hello.gameVersion;
        peer.nickName = hello.nickName;
        peer.secretDigest = platform::sha256(hello.secret);
    } else {
        platform::logInfo(
            fmt::format("Did not accept the client at {}, of protocol {}", peer.host.text(), hello.protocol));
    }
    tell(peer, notice::Greeting{accepted});
    return {};
}

} // namespace net
