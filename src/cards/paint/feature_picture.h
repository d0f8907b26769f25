#pragma once

#include "cards/layout/arrangement.h"

namespace Tessavon {

/// The pictures of a feature around its position, for each rotation of its card.
std::array<Sprite, sideCount> featureSprites(const PlacedFeature& feature);

} // namespace Tessavon
