#pragma once

#include "net/hosted_room.h"
#include "net/limits.h"

namespace net {

/// The server's logic, apart from any socket: greetings, lobbies and rooms. It relays and knows no
/// rule of any game. A peer that breaks the protocol or a limit is dropped with a line in the log.
class RoomService final : public Inlet {
public:
    explicit RoomService(Outlet& outlet) : outlet_(outlet) {}

    /// Sets the time, in seconds, and does what is due by then.
    void advance(double now);

    void onConnected(ConnectionId connection, Host from) override;
    void onMessage(ConnectionId from, std::string_view bytes) override;
    void onClosed(ConnectionId connection, std::string_view fault) override;

    std::size_t roomCount() const { return rooms_.size(); }

private:
    /// A game version and a room's name.
    using RoomKey = std::pair<std::string, std::string>;

    struct Peer {
        ConnectionId connection;
        Host host;
        double connectedAt;
        double chargedAt = connectedAt;
        double messageCredit = limits::messageBurst;
        double byteCredit = limits::byteBurst;
        std::string gameVersion;
        std::string nickName; ///< Empty until the peer has been accepted.
        std::string secretDigest;
        bool inLobby = false;
        HostedRoom* room = nullptr;
        int number = 0;
    };

    Offence receive(Peer& peer, std::string_view bytes);
    /// Takes one message from the peer's allowance; false if that is used up.
    bool charge(Peer& peer, std::size_t bytes) const;
    void drop(Peer& peer, Offence offence);
    void forget(Peer& peer, Offence offence);
    void tell(const Peer& peer, const Notice& notice);

    Offence handle(Peer& peer, const request::Hello& hello);
    Offence handle(Peer& peer, const request::JoinLobby&);
    Offence handle(Peer& peer, const request::CreateRoom& create);
    Offence handle(Peer& peer, const request::JoinRoom& join);
    Offence handle(Peer& peer, const request::LeaveRoom&);
    Offence handle(Peer& peer, const request::ChangeRoom& change);
    Offence handle(Peer& peer, const request::RemovePlayer& remove);
    /// Every other request is the business of the peer's room.
    template <class RoomRequest>
    Offence handle(Peer& peer, const RoomRequest& request) {
        return peer.room ? peer.room->handle(peer.number, request) : Offence{};
    }

    std::optional<Refusal> refusalFor(const Peer& peer, const request::CreateRoom& create) const;
    void enter(Peer& peer, HostedRoom& room);
    void leave(Peer& peer);

    /// Notes the state of the peer's room for the next update of the lobby.
    void relist(const Peer& peer);
    void updateLobbies();
    void sendRoomList(const Peer& peer, const std::vector<RoomInfo>& rooms);

    Outlet& outlet_;
    double now_ = 0;
    double nextRound_ = 0;
    std::map<ConnectionId, Peer> peers_;
    std::map<RoomKey, HostedRoom> rooms_;
    std::map<RoomKey, RoomInfo> changedRooms_;
};

} // namespace net
