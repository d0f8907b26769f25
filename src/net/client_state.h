#pragma once

#include "net/client.h"
#include "net/uplink.h"

namespace net {

/// What a client knows, and how each notice of the server changes that.
struct Client::State {
    explicit State(SceneListener& sceneListener) : listener(sceneListener) {}

    /// Reports what has arrived, until the client is paused.
    void dispatch();
    /// The room is one that this device still takes part in.
    bool playing() const { return room && connected && !leaving; }
    bool master() const { return room && room->master().number == playerNumber; }

    /// Each sends, if this device is entitled to.
    void sendOutsideRoom(const Request& request);
    void queueInRoom(const Request& request);
    void queueAsMaster(const Request& request);

    template <class T>
    void changeOption(T RoomOptions::*option, T value) {
        if (!master() || room->options.*option == value) return;
        room->options.*option = value;
        queueInRoom(request::ChangeRoom{room->options});
    }

    SceneListener& listener;
    std::unique_ptr<Uplink> uplink;
    std::string nickName;
    bool connected = false;
    bool paused = false;
    bool sceneSync = false;
    double nextTick = 0;
    double lastPoll = 0; ///< The clock of the last poll.

    std::optional<Room> room;
    int playerNumber = 0;
    bool leaving = false;
    Departure departure = Departure::Asked;
    int lastSerial = 0;

private:
    void receive(const notice::Greeting& greeting);
    void receive(const notice::RoomList& list);
    void receive(const notice::Joined& joined);
    void receive(const notice::CreateFailed& failed);
    void receive(const notice::JoinFailed& failed);
    void receive(const notice::Left&);

    /// Every other notice concerns the room, and is dropped outside one.
    template <class RoomNotice>
    void receive(const RoomNotice& notice) {
        if (room) receiveInRoom(notice);
    }
    void receiveInRoom(const notice::PlayerEntered& entered);
    void receiveInRoom(const notice::PlayerLeft& left);
    void receiveInRoom(const notice::RoomChanged& changed);
    void receiveInRoom(const notice::SceneChanged& changed);
    void receiveInRoom(const Event& event);
    void receiveInRoom(const notice::ObjectCreated& created);
    void receiveInRoom(const notice::ObjectDestroyed& destroyed);
    void receiveInRoom(const notice::ObjectUpdated& updated);

    void forgetRoom(Departure unasked);
    void loseConnection();
};

} // namespace net
