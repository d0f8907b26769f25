#include "net/room_service.h"

#include <algorithm>

namespace net {

// A hidden room is joined by its name alone, so no lobby hears of one that was never visible.

Offence RoomService::handle(Peer& peer, const request::JoinLobby&) {
    if (peer.room || peer.inLobby) return {};
    peer.inLobby = true;
    std::vector<RoomInfo> listed;
    for (const auto& [key, room] : rooms_)
        if (key.first == peer.gameVersion && room.room().options.visible) listed.push_back(room.info());
    sendRoomList(peer, listed);
    return {};
}

void RoomService::relist(const Peer& peer) {
    changedRooms_[{peer.gameVersion, peer.room->room().name}] = peer.room->info();
}

void RoomService::updateLobbies() {
    std::map<std::string, std::vector<RoomInfo>> byVersion;
    for (auto& [key, info] : changedRooms_)
        byVersion[key.first].push_back(std::move(info));
    changedRooms_.clear();
    for (const auto& [connection, peer] : peers_) {
        const auto changes = byVersion.find(peer.gameVersion);
        if (peer.inLobby && changes != byVersion.end()) sendRoomList(peer, changes->second);
    }
}

/// Sends at least one message, so that an empty lobby is known to be empty.
void RoomService::sendRoomList(const Peer& peer, const std::vector<RoomInfo>& rooms) {
    constexpr std::size_t bytesBesideName = 12;
    static_assert(limits::listLength * (limits::nameBytes + bytesBesideName) < limits::noticeBytes);
    auto first = rooms.begin();
    do {
        const auto last = first + std::min<std::ptrdiff_t>(rooms.end() - first, limits::listLength);
        tell(peer, notice::RoomList{{first, last}});
        first = last;
    } while (first != rooms.end());
}

} // namespace net
