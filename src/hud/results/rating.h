#pragma once

#include "hud/results/ranking.h"

namespace Tessavon {

/// What a finished game meant for the player's record.
struct RatedGame {
    int typeGame = 0;  ///< The `GameCategory` that it was counted in.
    int AddRating = 0; ///< The change of the rating.
};

/// Adds the game that has just ended with this ranking to the stored statistics and rating.
RatedGame CalculationStatistics(const PerSeat<Raitings>& ranking);

} // namespace Tessavon
