/*
 * Moves peers into and out of rooms at their request and has the room list updated where a visible
 * room is concerned. The handlers check that a request still fits the peer's state, then leave it
 * to `enter` and `leave` to tie the peer to a room or release it. Rooms are keyed by game version
 * and name, so peers of two versions can each have a room of the same name.
 */
#include "net/room_service.h"
#include "platform/log.h"

#include <fmt/core.h>

namespace net {

// A request that the peer's state has overtaken, such as a second tap on a room, is no offence.

Offence RoomService::handle(Peer& peer, const request::CreateRoom& create) {
    if (peer.room) return {};
    if (const auto refusal = refusalFor(peer, create)) {
        tell(peer, notice::CreateFailed{*refusal});
    } else {
        const RoomKey key{peer.gameVersion, create.name};
        // `refusalFor` has ruled out this key, so a new room is built here rather than an existing
        // one returned.
        enter(peer, rooms_.try_emplace(key, outlet_, create.name, create.options).first->second);
    }
    return {};
}

// The order of the checks decides the answer: on a full server, a name already in use gives
// `NameTaken`, not `ServerFull`.
std::optional<Refusal> RoomService::refusalFor(const Peer& peer, const request::CreateRoom& create) const {
    if (!isValidName(create.name) || !create.options.valid()) return Refusal::BadOptions;
    if (rooms_.contains({peer.gameVersion, create.name})) return Refusal::NameTaken;
    if (rooms_.size() == limits::rooms) return Refusal::ServerFull;
    return std::nullopt;
}

Offence RoomService::handle(Peer& peer, const request::JoinRoom& join) {
    if (peer.room) return {};
    const auto found = rooms_.find({peer.gameVersion, join.name});
    const auto refusal = found == rooms_.end() ? Refusal::NoSuchRoom
                                               : found->second.refusalFor(peer.nickName, peer.secretDigest);
    if (refusal == Refusal::SeatHeld)
        platform::logWarning(fmt::format("Refused the peer at {} the nick name {} in room {}: it came with "
                                         "another secret",
                                         peer.host.text(), peer.nickName, join.name));
    if (refusal)
        tell(peer, notice::JoinFailed{*refusal});
    else
        enter(peer, found->second);
    return {};
}

Offence RoomService::handle(Peer& peer, const request::LeaveRoom&) {
    if (peer.room) tell(peer, notice::Left{});
    leave(peer);
    return {};
}

Offence RoomService::handle(Peer& peer, const request::ChangeRoom& change) {
    if (!peer.room) return {};
    // The change may hide or reveal the room, so visibility is taken before and after. Going from
    // visible to hidden still relists; staying hidden does not.
    const bool wasVisible = peer.room->room().options.visible;
    const Offence offence = peer.room->handle(peer.number, change);
    if (wasVisible || peer.room->room().options.visible) relist(peer);
    return offence;
}

Offence RoomService::handle(Peer& peer, const request::RemovePlayer& remove) {
    if (!peer.room) return {};
    if (peer.room->room().master().number != peer.number) return "only the master may remove a player";
    // The removed player is told, and stays connected, so that its screen can say what happened. The master
    // may remove itself, which is leaving.
    if (const auto connection = peer.room->connectionOf(remove.number)) {
        Peer& removed = peers_.at(*connection);
        tell(removed, notice::Left{});
        leave(removed);
    }
    return {};
}

void RoomService::enter(Peer& peer, HostedRoom& room) {
    peer.inLobby = false;
    peer.room = &room;
    // The room hands out the number by which the peer's later changes, removals and leaving are
    // matched to it.
    peer.number = room.enter(peer.connection, peer.nickName, peer.secretDigest);
    if (room.room().options.visible) relist(peer);
}

void RoomService::leave(Peer& peer) {
    if (!peer.room) return;
    peer.room->leave(peer.number);
    const Room& room = peer.room->room();
    if (room.options.visible) relist(peer);
    // The peer's own version completes the key, since it could only create or find rooms under
    // that version. `room` and `peer.room` refer to what is erased here, so neither may be
    // followed afterwards.
    if (room.players.empty()) rooms_.erase({peer.gameVersion, room.name});
    peer.room = nullptr;
}

} // namespace net
