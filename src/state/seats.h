#pragma once

#include "engine/containers.h"

namespace Tessavon {

inline constexpr int seatCount = 6;
inline constexpr int minPlayers = 2;

template <class T>
using PerSeat = engine::Array<T, seatCount>;

inline constexpr int iconCount = 8;
inline constexpr int noIcon = 10;
inline constexpr int colorCount = 8;
inline constexpr int noColor = 8;
inline constexpr int computerLevelCount = 4;
/// The most characters that a player can type as a name.
inline constexpr int longestName = 16;

/// The seat editor's cursor while it is closed.
inline constexpr int noSelectedSeat = 7;

} // namespace Tessavon
