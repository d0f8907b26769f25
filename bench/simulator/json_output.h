#pragma once

#include "simulator/game_record.h"

// What the simulator prints; docs/simulator.md describes it. Scripts rely on every member.

namespace sim {

/// One array with every card of every set.
std::string cardsAsJson();

/// One line, without its line break.
std::string asJson(const GameRecord& record);

} // namespace sim
