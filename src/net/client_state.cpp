/*
 * Applies the server's notices to the client's state and tells the listener. dispatch takes them
 * one by one and picks the receive overload by type; those about a room pass on to receiveInRoom
 * while there is one. A removal, a lost line and a disconnect all end the room through forgetRoom.
 */
#include "net/client_state.h"

#include "net/limits.h"

namespace net {
namespace {

bool fits(int players) {
    return players >= 1 && players <= limits::playersPerRoom;
}

} // namespace

void Client::State::dispatch() {
    // Reports the room that a disconnect or a new connect left standing.
    if (!connected && !paused) forgetRoom(Departure::Asked);
    // Both are tested again for each notice, since a listener may pause or disconnect while
    // handling one.
    while (uplink && !paused) {
        if (uplink->lost()) return loseConnection();
        // A local value, so the body stays valid when its handler resets the uplink.
        const std::optional<Notice> notice = uplink->take();
        if (!notice) return;
        std::visit([this](const auto& body) { receive(body); }, *notice);
    }
}

void Client::State::sendOutsideRoom(const Request& request) {
    // While leaving, playing() is already false, so the next join or create can go out before the
    // server confirms.
    if (connected && !playing()) uplink->send(request);
}

void Client::State::queueInRoom(const Request& request) {
    if (playing()) uplink->queue(request);
}

void Client::State::queueAsMaster(const Request& request) {
    if (master()) queueInRoom(request);
}

/// `unasked` is the reason unless this device had asked to leave.
void Client::State::forgetRoom(Departure unasked) {
    if (!room) return;
    departure = leaving ? Departure::Asked : unasked;
    // The room, number and flag are cleared before the listener hears of it, so that it finds no
    // room and the final reason.
    room.reset();
    playerNumber = 0;
    leaving = false;
    listener.onLeftRoom();
}

void Client::State::loseConnection() {
    uplink.reset();
    connected = false;
    forgetRoom(Departure::Lost);
    listener.onConnectionLost();
}

void Client::State::receive(const notice::Greeting& greeting) {
    connected = greeting.accepted;
    if (connected) return listener.onConnectedToMaster();
    uplink.reset();
    listener.onAuthenticationFailed();
}

void Client::State::receive(const notice::RoomList& list) {
    listener.onRoomListUpdate(list.rooms);
}

void Client::State::receive(const notice::Joined& joined) {
    if (joined.room.name.empty() || !fits(joined.room.playerCount()) || !joined.room.options.valid())
        return listener.onJoinFailed(Refusal::BadOptions);
    room = joined.room;
    // The server adds the newcomer last, so players 1, 3 and 4 make this device number 4; fits has
    // ruled out an empty list.
    playerNumber = room->players.back().number;
    listener.onJoinedRoom();
}

void Client::State::receive(const notice::CreateFailed& failed) {
    listener.onCreateFailed(failed.refusal);
}

void Client::State::receive(const notice::JoinFailed& failed) {
    listener.onJoinFailed(failed.refusal);
}

void Client::State::receive(const notice::Left&) {
    forgetRoom(Departure::Removed);
}

void Client::State::receiveInRoom(const notice::PlayerEntered& entered) {
    if (!fits(room->playerCount() + 1)) return;
    room->players.push_back(entered.player);
    listener.onPlayerEntered(entered.player);
}

void Client::State::receiveInRoom(const notice::PlayerLeft& left) {
    const Player* found = room->find(left.number);
    if (!found || left.number == playerNumber) return;
    // Copied because remove takes the entry that `found` points at out of the room.
    const Player player = *found;
    room->remove(player.number);
    listener.onPlayerLeft(player);
}

void Client::State::receiveInRoom(const notice::RoomChanged& changed) {
    if (changed.options.valid()) room->options = changed.options;
}

void Client::State::receiveInRoom(const notice::SceneChanged& changed) {
    if (sceneSync) listener.onRoomScene(changed.name);
}

void Client::State::receiveInRoom(const Event& event) {
    listener.onEvent(event);
}

void Client::State::receiveInRoom(const notice::ObjectCreated& created) {
    listener.onObjectCreated(created.id, created.templateName);
}

void Client::State::receiveInRoom(const notice::ObjectDestroyed& destroyed) {
    listener.onObjectDestroyed(destroyed.id);
}

void Client::State::receiveInRoom(const notice::ObjectUpdated& updated) {
    listener.onObjectUpdate(updated.id, updated.values);
}

} // namespace net
