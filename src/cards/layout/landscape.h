#pragma once

#include "cards/card_meaning.h"
#include "cards/layout/geometry.h"

namespace Tessavon {

/// Half the width of a river's water where it crosses the border.
inline constexpr float riverHalfWidth = 0.07F;
/// The width of the sand beside all water.
inline constexpr float bankWidth = 0.03F;

/// The ground under the trees of one forest piece.
struct Woods {
    int piece = 0;
    std::vector<int> sides;
    std::vector<Polyline> edges; ///< From corner to corner, with the trees on their right.
    Polyline region;

    /// The distance from the nearest edge: positive among the trees, negative outside.
    float depthAt(Vec2 point) const;
};

/// One run of a river piece, from the border to another side, a fork, a lake, a forest or its spring.
struct Stream {
    int piece = 0;
    Polyline course; ///< Its middle line.
    bool hasSpring = false;
};

struct Pond {
    int piece = 0; ///< The hut area.
    Vec2 centre;
    float radius = 0;
};

/// Where a card's forests and waters lie; the rest is field.
struct Landscape {
    std::vector<Woods> woods;
    std::vector<Stream> streams;
    std::optional<Pond> lake;
};

/// The same `card` with other `dice` gives the same shapes with other small bends.
std::vector<Woods> shapeWoods(const CardMeaning& card, Dice& dice);

/// Adds the streams and the lake to a landscape that has its woods.
void shapeWaters(const CardMeaning& card, Dice& dice, Landscape& land);

} // namespace Tessavon
