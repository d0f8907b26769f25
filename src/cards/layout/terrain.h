#pragma once

#include "cards/layout/landscape.h"

namespace Tessavon {

/// One point of the grid that is laid over a card.
struct Plot {
    Vec2 position;
    int piece = -1; ///< What is painted here: a forest, a river, a field, or the hut area for its lake.
    int field = -1; ///< The nearest field, whose picture lies under whatever else is here.
    float room = 0; ///< The distance to the edge of the piece, not counting the card's border.
};

/// The ground of a card. Cards that differ only in their features share a few terrains.
struct Terrain : Landscape {
    static constexpr int plotsPerSide = 33;
    static constexpr float plotSpacing = 1.F / (plotsPerSide - 1);

    std::string key;         ///< Names this terrain among all, and seeds its looks.
    std::vector<Plot> plots; ///< In rows from the bottom; the outermost lie on the border.

    /// The plot nearest to a point of the card.
    const Plot& plotAt(Vec2 point) const;
};

/// The terrain of `card`, kept for the life of the process. Throws `CardMistake` if the card's fields are
/// not the ones that its forests and waters leave.
const Terrain& terrainOf(const CardMeaning& card);

} // namespace Tessavon
