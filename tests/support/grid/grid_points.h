#pragma once

#include "support/grid/grid_board.h"

// What an area on the grid is worth.

namespace support::grid {

struct AnimalValues {
    int mammoth = 0;
    int rhinoceros = 0;
    int deer = 0;
};

/// The least and the most that something can be worth.
struct Points {
    int least = 0;
    int most = 0;
};

int forestPoints(const Area& forest);
bool grantsBonusCard(const Area& forest);
int riverPoints(const Area& river);
int boatPoints(const Area& water);
int hutPoints(const Area& water);

/// The animals that a little trap on `cell` catches, and what they are worth.
std::vector<Feature> trapCatch(const Area& field, Cell cell);
int trapPoints(const std::vector<Feature>& caught, AnimalValues values);

/// Each tiger takes its nearest deer, and the rules leave open which tiger goes first. That makes a
/// difference only where several tigers hunt a herd of which some stand by a big trap.
Points fieldPoints(const Area& field, AnimalValues values);

} // namespace support::grid
