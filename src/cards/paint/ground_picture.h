#pragma once

#include "cards/layout/terrain.h"

namespace Tessavon {

/// The pictures of one piece's ground around the card's centre, for each rotation of the card; for a hut
/// area, those of its lake. Cards of one terrain share them.
std::array<Sprite, sideCount> groundSprites(const Terrain& terrain, AreaKind kind, int piece);

} // namespace Tessavon
