#pragma once

/// Seconds of a turn after which the master acts for a seat that does not move.
namespace Tessavon::patience {

/// The mover has left: the computer makes this one move.
inline constexpr float withAbsent = 15;
/// The mover lacks moves, or has claimed one that it does not send for so long in its turn: the same.
inline constexpr float withLagging = 25;
/// The mover is still idle, or has claimed moves without sending them for so long in all: the master
/// removes them.
inline constexpr float withIdle = 65;
/// Beyond that, while the mover claims a move that may still be on its way.
inline constexpr float withLine = 3;

} // namespace Tessavon::patience
