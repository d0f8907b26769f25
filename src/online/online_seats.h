#pragma once

#include "state/seats.h"

#include <string>

namespace Tessavon {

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
