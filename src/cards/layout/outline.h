#pragma once

#include "cards/layout/arrangement.h"

namespace Tessavon {

/// The contact outline of one piece: it spans the piece's stretches of border, its features and its spot.
Polyline outlineOf(const CardMeaning& card, const Terrain& terrain, const Arrangement& arrangement,
                   int piece);

/// A circle that touches a forest or a field and nothing else, or a river and its hut area, or a lake's hut
/// area and all the rivers that end there.
ContactCircle pictureCircle(const CardMeaning& card, const Terrain& terrain, int piece);

/// The radius at which a feature touches its own pieces and no others that take its tag.
float contactRadius(const Terrain& terrain, const PlacedFeature& feature);

} // namespace Tessavon
