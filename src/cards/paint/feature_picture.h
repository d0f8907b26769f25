#pragma once

#include "cards/layout/arrangement.h"

namespace Tessavon {

/// The pictures of a feature around its position, for each rotation of its card. Like features share them.
std::array<Sprite, sideCount> featureSprites(const PlacedFeature& feature);

} // namespace Tessavon
