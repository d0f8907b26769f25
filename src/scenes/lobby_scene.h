#pragma once

namespace Tessavon {

/// The scene "Lobby": the open rooms of each mode, a new room, and joining by code.
void buildLobbyScene();

} // namespace Tessavon
