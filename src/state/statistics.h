#pragma once

#include "engine/containers.h"
#include "state/game_category.h"

namespace Tessavon {

/// The player's results over all games.
struct StatisticsState {
    /// The rating starts here and never falls below it.
    static constexpr int MinRating = 1200;

    int Rating = MinRating;
    int RatingMax = MinRating;
    bool AutoAuthenticateGooglePlay = true;            ///< Sign in to the game service without being asked.
    engine::Array<int, gameCategoryCount> NumberGames; ///< By `GameCategory`.
    engine::Array<int, gameCategoryCount> WinGames;
    bool Rate = false;       ///< The rating prompt has been answered.
    int NumberGamesRate = 0; ///< Counted games since the rating prompt was last dealt with.

    int NumberGamesAll() const;
    int NumberGamesWin() const;

    /// Writes a missing file from the current values. A damaged one is logged and changes nothing.
    void LoadStatistics();
    /// A failure is logged and gives false.
    bool SaveStatistics() const;
};

extern StatisticsState Statistics;

} // namespace Tessavon
