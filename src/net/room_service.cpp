/*
 * Keeps an entry for each connected peer and takes its messages along a fixed path: charge the
 * allowance, decode, check that the greeting came first, then pass the request to the `handle`
 * overload for its type. A non-empty text that comes back is an offence, and the peer is dropped
 * for it. Time comes in through `advance`, and the stored value serves both the allowances and the
 * greeting deadline.
 */
#include "net/room_service.h"

#include "net/limits.h"
#include "platform/cipher.h"
#include "platform/log.h"

#include <fmt/core.h>

#include <algorithm>

namespace net {
namespace {

/// A name that came from the network, as a log may show it: quoted, cut short, and with every character
/// escaped that is not printable.
std::string shown(std::string_view name) {
    constexpr std::size_t longest = 2 * limits::nameBytes;
    return name.size() > longest ? fmt::format("{:?}...", name.substr(0, longest))
                                 : fmt::format("{:?}", name);
}

/// Why a greeting is not accepted; empty if it is. The secret is never shown.
std::string refusalOf(const request::Hello& hello) {
    // Tested first, so that a client of the first protocol is logged for its protocol and not for
    // the secret it lacks.
    if (hello.protocol != protocolVersion) return fmt::format("it speaks protocol {}", hello.protocol);
    if (!isValidName(hello.gameVersion))
        return fmt::format("its game version {} is not one", shown(hello.gameVersion));
    if (!isNickName(hello.nickName))
        return fmt::format("its nick name {} is not one that a player can have", shown(hello.nickName));
    if (!isValidSecret(hello.secret)) return "its secret is malformed";
    return {};
}

} // namespace

void RoomService::advance(double now) {
    now_ = now;
    if (now < nextRound_) return;
    nextRound_ = now + limits::roomListSeconds;
    for (auto next = peers_.begin(); next != peers_.end();) {
        // Steps on before `drop` can erase this entry and leave the iterator dangling.
        Peer& peer = (next++)->second;
        // A refused greeting leaves the nick name empty, so a client that was turned away but
        // stays is dropped here too.
        if (peer.nickName.empty() && now - peer.connectedAt > limits::greetingSeconds)
            drop(peer, "it never said hello");
    }
    updateLobbies();
}

void RoomService::onConnected(ConnectionId connection, Host from) {
    Peer& peer = peers_.emplace(connection, Peer{connection, from, now_}).first->second;
    if (from.isLoopback()) return;
    // The new peer is already in the map and counts itself: 16 from one address may stay, the 17th
    // is dropped.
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
    // Charged before decoding, so that malformed messages use up the allowance as well.
    if (!charge(peer, bytes.size())) return "it flooded the server";
    const std::optional<Request> request = decodeRequest(bytes);
    if (!request) return "it sent a malformed message";
    // True in two cases: another request while the nick name is still empty, or a hello once it is
    // set.
    if (std::holds_alternative<request::Hello>(*request) != peer.nickName.empty())
        return "it must say hello first, and only once";
    return std::visit([&](const auto& body) { return handle(peer, body); }, *request);
}

bool RoomService::charge(Peer& peer, std::size_t bytes) const {
    const double elapsed = now_ - peer.chargedAt;
    peer.chargedAt = now_;
    const auto pay = [elapsed](double& credit, double perSecond, double burst, double cost) {
        // The cap applies before the cost is taken. With 10 messages of credit, half a second adds
        // 60 and this message takes 1, which leaves 69. Messages between two calls of `advance`
        // share one credit, as no time passes for them.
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
    // Comes last, since `peer` is gone afterwards. The key is copied because the original lies in
    // the entry being erased.
    peers_.erase(ConnectionId{peer.connection});
}

void RoomService::tell(const Peer& peer, const Notice& notice) {
    outlet_.send(peer.connection, encode(notice), Delivery::Reliable);
}

/// A client of another protocol, or of a name that no install gives, is told that it is not accepted, and
/// leaves by itself.
Offence RoomService::handle(Peer& peer, const request::Hello& hello) {
    const std::string refusal = refusalOf(hello);
    if (refusal.empty()) {
        peer.gameVersion = hello.gameVersion;
        peer.nickName = hello.nickName;
        peer.secretDigest = platform::sha256(hello.secret);
    } else {
        platform::logInfo(fmt::format("Did not accept the client at {}: {}", peer.host.text(), refusal));
    }
    // A refusal is no offence: the connection stays open for this notice, and the client may greet
    // again until its time is up.
    tell(peer, notice::Greeting{refusal.empty()});
    return {};
}

} // namespace net
