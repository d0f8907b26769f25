#pragma once

#include "net/room.h"

#include <optional>
#include <variant>

// On the wire a message is one MessagePack array: its index in `Request` or `Notice`, then its `fields`.
// Any change to either list needs a new `protocolVersion`.

namespace net {

inline constexpr int protocolVersion = 2;

/// What a client sends.
namespace request {
struct Hello {
    int protocol = protocolVersion;
    std::string gameVersion; ///< Clients meet only those of the same version.
    std::string nickName;
    /// Holds the player's seats: 2 × `limits::secretBytes` hexadecimal digits. Sent to the server alone.
    std::string secret;
    static auto fields(auto& self) {
        return std::tie(self.protocol, self.gameVersion, self.nickName, self.secret);
    }
};
struct JoinLobby {};
struct CreateRoom {
    std::string name;
    RoomOptions options;
    static auto fields(auto& self) { return std::tie(self.name, self.options); }
};
struct JoinRoom {
    std::string name;
    static auto fields(auto& self) { return std::tie(self.name); }
};
struct LeaveRoom {};
struct ChangeRoom {
    RoomOptions options;
    static auto fields(auto& self) { return std::tie(self.options); }
};
struct ChangeScene {
    std::string name;
    static auto fields(auto& self) { return std::tie(self.name); }
};
struct RemovePlayer {
    int number = 0;
    static auto fields(auto& self) { return std::tie(self.number); }
};
struct RaiseEvent {
    int code = 0;
    Value payload;
    Receivers receivers = Receivers::Others;
    bool cached = false;
    static auto fields(auto& self) { return std::tie(self.code, self.payload, self.receivers, self.cached); }
};
struct CreateObject {
    int serial = 0;
    std::string templateName;
    static auto fields(auto& self) { return std::tie(self.serial, self.templateName); }
};
struct DestroyObject {
    int serial = 0;
    static auto fields(auto& self) { return std::tie(self.serial); }
};
struct UpdateObject {
    int serial = 0;
    Values values;
    static auto fields(auto& self) { return std::tie(self.serial, self.values); }
};
} // namespace request

using Request =
    std::variant<request::Hello, request::JoinLobby, request::CreateRoom, request::JoinRoom,
                 request::LeaveRoom, request::ChangeRoom, request::ChangeScene, request::RemovePlayer,
                 request::RaiseEvent, request::CreateObject, request::DestroyObject, request::UpdateObject>;

/// What the server sends.
namespace notice {
struct Greeting {
    bool accepted = false;
    static auto fields(auto& self) { return std::tie(self.accepted); }
};
struct RoomList {
    std::vector<RoomInfo> rooms;
    static auto fields(auto& self) { return std::tie(self.rooms); }
};
/// The receiver is the last of the room's players.
struct Joined {
    Room room;
    static auto fields(auto& self) { return std::tie(self.room); }
};
struct CreateFailed {
    Refusal refusal{};
    static auto fields(auto& self) { return std::tie(self.refusal); }
};
struct JoinFailed {
    Refusal refusal{};
    static auto fields(auto& self) { return std::tie(self.refusal); }
};
struct Left {};
struct PlayerEntered {
    Player player;
    static auto fields(auto& self) { return std::tie(self.player); }
};
struct PlayerLeft {
    int number = 0;
    static auto fields(auto& self) { return std::tie(self.number); }
};
struct RoomChanged {
    RoomOptions options;
    static auto fields(auto& self) { return std::tie(self.options); }
};
struct SceneChanged {
    std::string name;
    static auto fields(auto& self) { return std::tie(self.name); }
};
struct ObjectCreated {
    ObjectId id;
    std::string templateName;
    static auto fields(auto& self) { return std::tie(self.id, self.templateName); }
};
struct ObjectDestroyed {
    ObjectId id;
    static auto fields(auto& self) { return std::tie(self.id); }
};
struct ObjectUpdated {
    ObjectId id;
    Values values;
    static auto fields(auto& self) { return std::tie(self.id, self.values); }
};
} // namespace notice

using Notice = std::variant<notice::Greeting, notice::RoomList, notice::Joined, notice::CreateFailed,
                            notice::JoinFailed, notice::Left, notice::PlayerEntered, notice::PlayerLeft,
                            notice::RoomChanged, notice::SceneChanged, Event, notice::ObjectCreated,
                            notice::ObjectDestroyed, notice::ObjectUpdated>;

std::string encode(const Request& request);
std::string encode(const Notice& notice);

/// Empty unless `bytes` are exactly one well-formed message within the limits. The greeting of the first
/// protocol, which had no secret, is read as a `Hello` with an empty one, so that it can be turned away.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Notice> decodeNotice(std::string_view bytes);

} // namespace net
