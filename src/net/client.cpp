/*
 * Turns the public calls into requests and hands them to State, which checks whether this device
 * may send them. poll drives the rest: it feeds the uplink, reports what arrived, and once per
 * tick asks for object updates and sends the queue. Lobby requests and the leave request go
 * straight to the uplink, while the others wait for that tick.
 */
#include "net/client.h"

#include "net/client_state.h"
#include "net/limits.h"

#include <algorithm>

namespace net {

Client::Client(SceneListener& listener) : state_(std::make_unique<State>(listener)) {}

// Defined here because State is incomplete in the header, and unique_ptr needs the full type to
// delete it.
Client::~Client() = default;

void Client::poll(double now) {
    State& state = *state_;
    state.lastPoll = now;
    if (state.uplink) state.uplink->poll(now);
    state.dispatch();
    if (now < state.nextTick) return;
    // Ticks keep their pace across frames, but those that were missed are not made up for.
    constexpr double tick = 1.0 / limits::ticksPerSecond;
    // In ticks: due at 10 and polled at 10.2, the next is max(11, 10.7) = 11; polled at 15, it is
    // max(11, 15.5) = 15.5, so the stall costs one tick instead of five.
    state.nextTick = std::max(state.nextTick + tick, now + tick / 2);
    if (state.playing() && !state.paused) state.listener.onStreamTick();
    // Comes after the stream tick, so that updates queued in it leave at once. The uplink is
    // tested again because a listener may have disconnected.
    if (state.uplink) state.uplink->sendQueued();
}

void Client::keepHeard() {
    if (state_->uplink) state_->uplink->poll(state_->lastPoll);
}

void Client::pause(bool paused) {
    state_->paused = paused;
}

void Client::connect(const Address& server, const std::string& gameVersion, const std::string& nickName,
                     const std::string& secret) {
    disconnect();
    state_->nickName = nickName;
    state_->uplink =
        std::make_unique<Uplink>(server, request::Hello{protocolVersion, gameVersion, nickName, secret});
}

// Leaves the room in place, as listeners are called only from poll; the next unpaused dispatch
// finds `connected` off and reports the departure.
void Client::disconnect() {
    state_->uplink.reset();
    state_->connected = false;
}

bool Client::connected() const {
    return state_->connected;
}

const std::string& Client::nickName() const {
    return state_->nickName;
}

void Client::joinLobby() {
    state_->sendOutsideRoom(request::JoinLobby{});
}

void Client::createRoom(const std::string& name, const RoomOptions& options) {
    state_->sendOutsideRoom(request::CreateRoom{name, options});
}

void Client::joinRoom(const std::string& name) {
    state_->sendOutsideRoom(request::JoinRoom{name});
}

void Client::leaveRoom() {
    if (!state_->playing()) return;
    state_->uplink->send(request::LeaveRoom{});
    // From here playing() is false, which stops further room requests and a second leave, while
    // the room stays until the server's notice or the end of the connection.
    state_->leaving = true;
}

const Room* Client::room() const {
    return state_->room ? &*state_->room : nullptr;
}

int Client::playerNumber() const {
    return state_->playerNumber;
}

bool Client::isMaster() const {
    return state_->master();
}

Departure Client::departure() const {
    return state_->departure;
}

void Client::setOpen(bool open) {
    state_->changeOption(&RoomOptions::open, open);
}

void Client::setVisible(bool visible) {
    state_->changeOption(&RoomOptions::visible, visible);
}

void Client::setMaxPlayers(int maxPlayers) {
    state_->changeOption(&RoomOptions::maxPlayers, std::clamp(maxPlayers, 1, limits::playersPerRoom));
}

void Client::removePlayer(int number) {
    state_->queueAsMaster(request::RemovePlayer{number});
}

void Client::raiseCachedEvent(int code, Value payload) {
    state_->queueAsMaster(request::RaiseEvent{code, std::move(payload), Receivers::All, true});
}

void Client::raiseEvent(int code, Value payload, Receivers receivers) {
    state_->queueInRoom(request::RaiseEvent{code, std::move(payload), receivers, false});
}

void Client::setSceneSync(bool on) {
    state_->sceneSync = on;
}

void Client::announceScene(const std::string& name) {
    if (state_->sceneSync) state_->queueAsMaster(request::ChangeScene{name});
}

ObjectId Client::createObject(const std::string& templateName) {
    // The id is settled without waiting for the server: player 2's first object is {2, 1}.
    const ObjectId id{state_->playerNumber, ++state_->lastSerial};
    state_->queueInRoom(request::CreateObject{id.serial, templateName});
    return id;
}

void Client::destroyObject(ObjectId id) {
    // Ids of other players are ignored, because the request carries only the serial.
    if (id.owner == state_->playerNumber) state_->queueInRoom(request::DestroyObject{id.serial});
}

void Client::updateObject(ObjectId id, Values values) {
    if (id.owner == state_->playerNumber)
        state_->queueInRoom(request::UpdateObject{id.serial, std::move(values)});
}

} // namespace net
