#pragma once

#include "hud/results/ranking.h"

namespace Tessavon {

/// What a finished game meant for the player's record.
struct RatedGame {
    int category = 0; ///< See `GameCategory`.
    int ratingChange = 0;
};

/// Adds the game that has just ended with this ranking to the stored statistics and rating.
RatedGame rateGame(const PerSeat<Raitings>& ranking);

} // namespace Tessavon
