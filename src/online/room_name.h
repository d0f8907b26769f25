#pragma once

#include <optional>
#include <string>

// A room's name is the number of its game mode, 1 to 3, and seven random digits.

namespace Tessavon {

inline constexpr int onlineModeCount = 3;
inline constexpr int roomNameLength = 8;

/// A fresh name for a room of the mode that is set in `Base.gameMod`.
std::string newRoomName();
/// The index of the room's mode in `Base.gameMod`; empty if the name starts with no such digit.
std::optional<int> modeOfRoom(const std::string& name);
/// The name as the player is shown it.
std::string roomTitle(const std::string& name);

} // namespace Tessavon
