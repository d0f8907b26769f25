#pragma once

#include "net/value.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The `fields` of a record are what travels of it, in that order.

namespace net {

inline constexpr int defaultPort = 7420;

/// Whether `name` may stand for a room, scene, template or version: short, and safe to log.
bool isValidName(std::string_view name);
/// Whether a player may go by that nick name: a valid name with a letter or a digit. Every install makes
/// one ("Player " and digits), and none makes a mark that the game uses, such as "-" for an empty place.
bool isNickName(std::string_view name);

/// Where a room server listens.
struct Address {
    std::string host = "127.0.0.1";
    int port = defaultPort;

    /// "host:port".
    std::string text() const;
};

struct Player {
    int number = 0; ///< Rises with each entry into the room, and is never given out again.
    std::string nickName;

    static auto fields(auto& self) { return std::tie(self.number, self.nickName); }
};

/// What the master may change about a room.
struct RoomOptions {
    int maxPlayers = 2;
    bool visible = true; ///< Listed in the lobby.
    bool open = true;    ///< May be joined.

    bool valid() const;
    bool operator==(const RoomOptions&) const = default;

    static auto fields(auto& self) { return std::tie(self.maxPlayers, self.visible, self.open); }
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    RoomOptions options;
    int playerCount = 0;
    bool removedFromList = false; ///< The room is gone or hidden.

    static auto fields(auto& self) {
        return std::tie(self.name, self.options, self.playerCount, self.removedFromList);
    }
};

/// A room as its players see it. It is never empty.
struct Room {
    std::string name;
    RoomOptions options;
    std::vector<Player> players; ///< In the order in which they joined.

    int playerCount() const { return static_cast<int>(players.size()); }
    int maxPlayers() const { return options.maxPlayers; }
    bool full() const { return playerCount() >= maxPlayers(); }

    /// The player who has been in the room the longest.
    const Player& master() const { return players.front(); }
    /// Null when there is no such player.
    const Player* find(int number) const;
    const Player* find(std::string_view nickName) const;
    void remove(int number);

    static auto fields(auto& self) { return std::tie(self.name, self.options, self.players); }
};

/// Why a room could not be created or joined.
enum class Refusal { NoSuchRoom, Closed, Full, NickNameTaken, NameTaken, BadOptions, ServerFull, SeatHeld };

std::string_view describe(Refusal refusal);

enum class Receivers { Others, All, Master };

/// A room event as it is received. The server itself fills in who sent it.
struct Event {
    static constexpr int fromCache = -1;

    int code = 0;
    Value payload;
    int sender = 0; ///< The player's number, or `fromCache` for an event older than the receiver's entry.
    bool fromMaster = false; ///< The sender was the master when it sent the event.

    static auto fields(auto& self) { return std::tie(self.code, self.payload, self.sender, self.fromMaster); }
};

/// Names a networked object within its room.
struct ObjectId {
    int owner = 0; ///< The player's number.
    int serial = 0;

    bool operator==(const ObjectId&) const = default;

    static auto fields(auto& self) { return std::tie(self.owner, self.serial); }
};

} // namespace net
