#pragma once

#include "net/messages.h"
#include "net/transport.h"

#include <map>

namespace net {

/// Why a peer is dropped, for the log; empty when it did nothing wrong.
using Offence = std::string_view;

/// Whether `secret` is as long as the protocol has it, in hexadecimal digits.
bool isValidSecret(std::string_view secret);

/// One room on the server: who is in it, and what each of them is told.
class HostedRoom {
public:
    HostedRoom(Outlet& outlet, std::string name, RoomOptions options);

    const Room& room() const { return room_; }
    RoomInfo info() const;
    /// Empty when there is no such player.
    std::optional<ConnectionId> connectionOf(int number) const;

    /// Empty when a player of this nick name, with a secret of this digest, may enter.
    std::optional<Refusal> refusalFor(const std::string& nickName, const std::string& secretDigest) const;
    /// Seats the player, tells them the state of the room and returns their number. The first to enter
    /// under a nick name holds it for as long as the room lasts.
    int enter(ConnectionId connection, const std::string& nickName, const std::string& secretDigest);
    void leave(int number);

    /// Carries out a request of the player with the number `sender`.
    Offence handle(int sender, const request::ChangeRoom& change);
    Offence handle(int sender, const request::ChangeScene& change);
    Offence handle(int sender, const request::RaiseEvent& raise);
    Offence handle(int sender, const request::CreateObject& create);
    Offence handle(int sender, const request::DestroyObject& destroy);
    Offence handle(int sender, const request::UpdateObject& update);

private:
    struct Member {
        ConnectionId connection;
        std::map<int, std::string> objects; ///< Template names by serial.
    };
    /// A nick name and the digest of the secret that holds it. Only the digest is kept, so that the
    /// server's memory gives no secret away.
    struct Holder {
        std::string nickName;
        std::string secretDigest;
    };

    const Holder* holderOf(const std::string& nickName) const;

    bool isMaster(int number) const { return room_.master().number == number; }
    void tellOthers(int sender, const Notice& notice, Delivery delivery = Delivery::Reliable);

    Outlet& outlet_;
    Room room_;
    std::map<int, Member> members_;
    int lastNumber_ = 0;
    std::string scene_;
    std::vector<std::string> cache_; ///< Encoded events, oldest first.
    std::vector<Holder> holders_;
};

} // namespace net
