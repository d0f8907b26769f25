#pragma once

namespace Tessavon {

/// Starts all that lasts as long as the app, and leads to the menu.
void buildBootScene();
/// Leads to the game.
void buildLoadScene();

} // namespace Tessavon
