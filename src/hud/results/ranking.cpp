#include "hud/results/ranking.h"

#include "state/base.h"

namespace Tessavon {

namespace {

/// An exchange sort, which decides the order of equal scores: the first row is reported as the winner.
void sortByScore(PerSeat<Raitings>& rows) {
    for (int upper = 0; upper < seatCount; ++upper)
        for (int lower = upper + 1; lower < seatCount; ++lower)
            if (rows[upper].score < rows[lower].score) std::swap(rows[upper], rows[lower]);
}

void numberPlaces(PerSeat<Raitings>& rows) {
    for (int row = 1; row < seatCount; ++row) {
        const Raitings& above = rows[row - 1];
        rows[row].place = rows[row].score == above.score ? above.place : above.place + 1;
    }
}

} // namespace

PerSeat<Raitings> rankSeats() {
    PerSeat<Raitings> rows;
    for (int seat = 0; seat < seatCount; ++seat)
        rows[seat] = {.score = Base.Score[seat], .player = seat, .partScore = Base.partScore[seat]};
    sortByScore(rows);
    numberPlaces(rows);
    return rows;
}

} // namespace Tessavon
