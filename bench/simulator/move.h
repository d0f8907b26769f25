#pragma once

#include "cards/card_template.h"

namespace sim {

/// One card that was laid.
struct Move {
    const Tessavon::CardTemplate* card = nullptr;
    int seat = 0;
    int x = 0;
    int y = 0;
    int rotation = 0;
    int figure = -1;                         ///< The piece that got a figure, or -1.
    std::optional<Tessavon::Vec2> takenBack; ///< Where the figure stood that a Shaman called home.

    bool operator==(const Move&) const = default;
};

} // namespace sim
