#pragma once

#include "simulator/game_record.h"

namespace support::grid {

/// Replays a finished game on the grid and tells, one line each, where the record differs: an illegal move,
/// a score, a supply of figures or a bonus card that was owed.
std::vector<std::string> objectionsTo(const sim::GameRecord& record);

} // namespace support::grid
