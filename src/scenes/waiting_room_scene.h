#pragma once

namespace Tessavon {

/// The scene "NewGameOnline": the places of a room, and how this player appears in it.
void buildWaitingRoomScene();

} // namespace Tessavon
