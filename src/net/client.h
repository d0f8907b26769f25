#pragma once

#include "net/room.h"

#include <memory>

namespace net {

/// Why a device is no longer in its room.
enum class Departure {
    Asked,   ///< It left, or ended the connection, itself.
    Removed, ///< The master took it out of the room.
    Lost,    ///< The connection to the server broke off.
};

/// What a client reports. Every call comes from within `Client::poll`, and may use the client.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void onConnectedToMaster() {}
    /// The server does not accept this client; it is disconnected.
    virtual void onAuthenticationFailed() {}
    /// The server closed the connection or fell silent. Follows `onLeftRoom` if a room was left by it.
    virtual void onConnectionLost() {}
    /// The rooms that changed; at first, all that are listed.
    virtual void onRoomListUpdate(const std::vector<RoomInfo>&) {}
    /// Also follows the creation of a room.
    virtual void onJoinedRoom() {}
    virtual void onJoinFailed(Refusal) {}
    virtual void onCreateFailed(Refusal) {}
    /// By leaving, by being removed, or by any end of the connection; `Client::departure` tells which.
    virtual void onLeftRoom() {}
    virtual void onPlayerEntered(const Player&) {}
    virtual void onPlayerLeft(const Player&) {}
    virtual void onEvent(const Event&) {}
};

/// What a client asks of whoever keeps its scenes and networked objects.
class SceneListener : public Listener {
public:
    /// With scene synchronisation on: the room's scene is, or has become, this one.
    virtual void onRoomScene(const std::string&) {}
    /// The objects of the other players. Those of a player who leaves are destroyed first.
    virtual void onObjectCreated(ObjectId, const std::string& /*templateName*/) {}
    virtual void onObjectDestroyed(ObjectId) {}
    virtual void onObjectUpdate(ObjectId, const Values&) {}
    /// The time to call `Client::updateObject` for each own object.
    virtual void onStreamTick() {}
};

/// The multiplayer client. Nothing in it blocks. What is asked of it in the wrong state (an event
/// outside a room, a master's right on another device) is ignored.
///
/// What it sends within a room leaves once a tick, and of identical requests only the last, so that
/// they may be made on every frame.
class Client {
public:
    explicit Client(SceneListener& listener);
    ~Client();

    /// Receives, reports and sends. `now` is in seconds and never runs backwards.
    void poll(double now);
    /// Takes in what has arrived and answers the line, on the clock of the last poll, so that the server
    /// does not take a caller that cannot poll for a while for silent. It reports nothing and sends no
    /// request: the next poll does.
    void keepHeard();
    /// While paused, what arrives waits unreported and no stream ticks; for the time a scene loads.
    void pause(bool paused);

    /// Ends any connection and starts a new one, trying until the server answers. In each room, the
    /// `secret` that first comes with a nick name holds it, so that no other player can take its seats.
    void connect(const Address& server, const std::string& gameVersion, const std::string& nickName,
                 const std::string& secret);
    /// If the client is in a room, the next poll reports that it left.
    void disconnect();
    bool connected() const;
    const std::string& nickName() const;

    /// Asks for the room list and its updates, until a room is entered.
    void joinLobby();
    void createRoom(const std::string& name, const RoomOptions& options);
    void joinRoom(const std::string& name);
    /// The place is free at once, and the player may come back by an ordinary join.
    void leaveRoom();

    /// Null outside a room. Players come and go, and the room ends, only within `poll`.
    const Room* room() const;
    /// This device's number in the room, 0 outside one.
    int playerNumber() const;
    bool isMaster() const;
    /// Why the last room was left.
    Departure departure() const;

    // The master's rights.
    void setOpen(bool open);
    void setVisible(bool visible);
    void setMaxPlayers(int maxPlayers);
    /// Has the server close that player's connection.
    void removePlayer(int number);
    /// Sends an event to everyone, this device included, and to all who join later.
    void raiseCachedEvent(int code, Value payload);

    void raiseEvent(int code, Value payload, Receivers receivers);

    /// Whether this device follows the scene of its room and, as master, sets it. Off at first.
    void setSceneSync(bool on);
    /// On a master with scene synchronisation on, makes `name` the scene of the room.
    void announceScene(const std::string& name);

    /// Makes an object of this player known to all present and future players of the room.
    ObjectId createObject(const std::string& templateName);
    void destroyObject(ObjectId id);
    /// Sends one update of an own object's stream. It may be lost.
    void updateObject(ObjectId id, Values values);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace net
