/*
 * Judges names and room sizes against the limits, finds and removes the players of a room, and
 * puts refusals into words.
 */
#include "net/room.h"

#include "net/limits.h"

#include <fmt/core.h>

#include <algorithm>

namespace net {

bool isValidName(std::string_view name) {
    // Bytes above 127 fail whether `char` is signed or not, so text beyond ASCII is refused.
    const auto printable = [](char letter) { return letter >= ' ' && letter <= '~'; };
    return !name.empty() && name.size() <= limits::nameBytes && std::ranges::all_of(name, printable);
}

bool isNickName(std::string_view name) {
    const auto alphanumeric = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= 'a' && letter <= 'z');
    };
    // "Player 7" passes; "-" and a single space are valid names but fail here.
    return isValidName(name) && std::ranges::any_of(name, alphanumeric);
}

std::string Address::text() const {
    return fmt::format("{}:{}", host, port);
}

bool RoomOptions::valid() const {
    return maxPlayers >= 1 && maxPlayers <= limits::playersPerRoom;
}

const Player* Room::find(int number) const {
    const auto found = std::ranges::find(players, number, &Player::number);
    // Points into `players`, so it holds only until that list changes.
    return found == players.end() ? nullptr : &*found;
}

const Player* Room::find(std::string_view nickName) const {
    const auto found = std::ranges::find(players, nickName, &Player::nickName);
    return found == players.end() ? nullptr : &*found;
}

// The others keep their order, so the mastership passes to the next in line: when 1 leaves the
// players 1, 3 and 4, the master is 3. An unknown number changes nothing. Once the last player is
// removed, `master()` must not be called.
void Room::remove(int number) {
    std::erase_if(players, [number](const Player& player) { return player.number == number; });
}

std::string_view describe(Refusal refusal) {
    switch (refusal) {
    case Refusal::NoSuchRoom: return "there is no such room";
    case Refusal::Closed: return "the room is closed";
    case Refusal::Full: return "the room is full";
    case Refusal::NickNameTaken: return "a player of this nick name is in the room";
    case Refusal::NameTaken: return "a room of this name exists";
    case Refusal::BadOptions: return "the room's name or size is not allowed";
    case Refusal::ServerFull: return "the server holds too many rooms";
    case Refusal::SeatHeld: return "the nick name belongs to another player of the room";
    }
    return "unknown reason";
}

} // namespace net
