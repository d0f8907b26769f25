#pragma once

#include "hud/results/rating.h"

#include <optional>

namespace Tessavon {

/// Does all that follows from a finished game, and must be called once for it: the saved game goes, the
/// statistics grow, and the services are told. Gives nothing for a game that does not count.
std::optional<RatedGame> settleGame(const PerSeat<Raitings>& raitings);

} // namespace Tessavon
