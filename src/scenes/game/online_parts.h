#pragma once

namespace Tessavon {

class Game;

/// Adds the synchroniser of an online game with its timers and signs. Needs the seat panels.
void addOnlineParts(Game& game);

} // namespace Tessavon
