#pragma once

namespace Tessavon {

class Game;

/// The table with its camera and the turn controller.
Game& buildGameTable();

/// The scene "Game": that table, the interface and the players.
void buildGameScene();

} // namespace Tessavon
