#pragma once

namespace Tessavon {

/// Indexes of `Statistics.NumberGames` and `Statistics.WinGames`.
struct GameCategory {
    enum Index {
        SharedDevice = 0,    ///< Any game on one device but that of one person against computer players.
        AgainstComputer = 1, ///< Plus the level of the strongest computer player.
        Online = 6,
    };
};

inline constexpr int gameCategoryCount = 7;

} // namespace Tessavon
