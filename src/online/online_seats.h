#pragma once

#include "net/room.h"
#include "state/seats.h"

#include <string>

namespace Tessavon {

/// The nick name of an empty place in the seat table.
inline constexpr const char* vacantSeat = "-";

/// Whether the seat is in play and belongs to the player of that nick name. No seat belongs to a name that
/// no player can have, such as the mark of an empty place.
bool seatHeldBy(int seat, std::string_view nickName);
/// Whether the player of that nick name holds a seat in play.
bool holdsSeat(std::string_view nickName);
/// The player in the room who holds that seat; null if none does.
const net::Player* holderOf(const net::Room& room, int seat);

/// Empties the seats for an online game: no names or icons, a colour each, and no computer players.
void resetSeatsForOnline();
/// Makes the next game a new online game of that deck mode, without additions and options.
void resetModesForOnline(int mode);

/// An icon or a colour that another device sent; none if it is out of range.
int checkedIcon(int icon);
int checkedColor(int color);

/// A display name as one line of at most `longestName` letters.
std::string checkedName(const std::string& name);

} // namespace Tessavon
