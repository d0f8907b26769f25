/*
 * Packs the seat tables into event payloads and unpacks those that arrive. An incoming item passes
 * the sender check, then the check of its shape, then a check of each value; only then is it
 * stored and marked as held in `Base.message`.
 */
#include "online/room_event.h"

#include "net/limits.h"
#include "online/online_seats.h"
#include "state/base.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

template <class T>
net::Values boxed(const PerSeat<T>& seats) {
    net::Values values(seats.begin(), seats.end());
    return values;
}

template <class T, class Check>
bool unbox(const net::Value& payload, PerSeat<T>& target, Check check) {
    const auto* values = payload.as<net::Values>();
    if (!values || values->size() != seatCount) return false;
    // The values are collected in a local copy, so a wrong type in the last seat leaves the target
    // as it was instead of half overwritten.
    PerSeat<T> seats;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!(*values)[seat].read(seats[seat])) return false;
        // A value of the right type but out of range does not fail the item; it is replaced, for
        // example by noIcon.
        seats[seat] = check(seats[seat]);
    }
    target = seats;
    return true;
}

std::string checkedNickName(const std::string& nickName) {
    // A name that is too long becomes empty rather than being cut, because a shortened name could
    // match another player's.
    return nickName.size() <= net::limits::nameBytes ? nickName : "";
}

bool storeSeatItem(RoomEvent item, const net::Value& payload) {
    switch (item) {
    case RoomEvent::Names: return unbox(payload, SettingPlayer.namePlayer, checkedName);
    case RoomEvent::Icons: return unbox(payload, SettingPlayer.iconPlayer, checkedIcon);
    case RoomEvent::Colors: return unbox(payload, SettingPlayer.colorPlayer, checkedColor);
    case RoomEvent::NickNames: return unbox(payload, SettingPlayer.nickName, checkedNickName);
    default: return false;
    }
}

} // namespace

bool holds(RoomEvent item) {
    return Base.message[codeOf(item)];
}

void markHeld(RoomEvent item) {
    Base.message[codeOf(item)] = true;
}

net::Values seatPayload(RoomEvent item) {
    switch (item) {
    case RoomEvent::Names: return boxed(SettingPlayer.namePlayer);
    case RoomEvent::Icons: return boxed(SettingPlayer.iconPlayer);
    case RoomEvent::Colors: return boxed(SettingPlayer.colorPlayer);
    case RoomEvent::NickNames: return boxed(SettingPlayer.nickName);
    default: return {};
    }
}

bool takeSeatItem(const net::Event& event) {
    const auto item = static_cast<RoomEvent>(event.code);
    // Codes other than the four seat items end in the default case and give false, so markHeld is
    // reached only with a code that is an index of `Base.message`.
    if (!event.fromMaster || !storeSeatItem(item, event.payload)) return false;
    markHeld(item);
    return true;
}

} // namespace Tessavon
