#pragma once

namespace Tessavon {

/// The scene "Game": the table with its camera, the turn controller and the interface.
void buildGameScene();

} // namespace Tessavon
