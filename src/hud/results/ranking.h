#pragma once

#include "state/game_modes.h"
#include "state/seats.h"

namespace Tessavon {

/// One row of the final ranking.
struct Raitings {
    int score = 0;
    int player = 0; ///< The seat.
    int place = 1;
    engine::Array<int, areaKindCount> partScore;
};

/// The seats of the running game by score, the best first. Equal scores share a place and the next score
/// takes the next number. The empty seats come last.
PerSeat<Raitings> rankSeats();

} // namespace Tessavon
