#pragma once

#include "cards/layout/terrain.h"

namespace Tessavon {

/// A feature at its place.
struct PlacedFeature {
    FeatureTag tag = FeatureTag::Deer;
    int piece = 0; ///< The piece it is written on.
    Vec2 position;
    float width = 0; ///< Of its picture; less than usual where the card is crowded.
};

/// Where the features and the figure spots of a card stand.
struct Arrangement {
    std::vector<PlacedFeature> features;
    std::vector<std::optional<Vec2>> spots; ///< One for each piece.
};

/// Spreads the features and spots over the areas they belong to. Throws `CardMistake` if there is no room.
Arrangement arrange(const CardMeaning& card, const Terrain& terrain);

} // namespace Tessavon
