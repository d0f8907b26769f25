#pragma once

#include "net/room.h"
#include "state/seats.h"

#include <optional>

namespace Tessavon {

/// The codes of the room events. Those of the set-up items are also the indexes of `Base.message`.
enum class RoomEvent {
    Ask = 0, ///< For the set-up item whose code it carries.
    FirstSeat = 1,
    Names = 2,
    Icons = 3,
    Colors = 4,
    NickNames = 5,
    DrawnCard = 6,
    MoveDigest = 7, ///< See `MoveAudit`.
};

constexpr int codeOf(RoomEvent event) {
    return static_cast<int>(event);
}

/// Whether this device holds a set-up item.
bool holds(RoomEvent item);
void markHeld(RoomEvent item);

/// The payload of `Names`, `Icons`, `Colors` or `NickNames`, from `SettingPlayer`.
net::Values seatPayload(RoomEvent item);

/// Stores one of those four items in `SettingPlayer` and marks it as held. Changes nothing, and gives false,
/// unless the master sent it and it holds one value of the right type for each seat.
bool takeSeatItem(const net::Event& event);

} // namespace Tessavon
