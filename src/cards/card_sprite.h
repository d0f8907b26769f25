#pragma once

#include "cards/card_template.h"

namespace Tessavon {

/// The whole card as one sprite, one unit wide, for illustrations. It is turned `quarterTurns`
/// counter-clockwise, with its features upright.
Sprite cardSprite(const CardTemplate& card, int quarterTurns = 0);

/// The picture of a feature on its own, one unit wide.
Sprite featureSprite(FeatureTag tag);

} // namespace Tessavon
