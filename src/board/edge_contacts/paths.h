#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// One edge of an outline, in board coordinates.
struct Paths {
    Vec2 v1;
    Vec2 v2;
    float length = 0;

    /// Whether the two lie on one level or upright line, and overlap or meet end to end there.
    bool touches(const Paths& other) const;
    bool operator==(const Paths&) const = default;
};

} // namespace Tessavon
