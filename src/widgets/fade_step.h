#pragma once

#include "engine/world.h"

#include <cmath>

namespace Tessavon {

/// One frame of a fade or a fill: quick while the target is far, and never below `slowest` a second.
inline float fadeStep(float value, float target, float slowest) {
    constexpr float haste = 3;
    const float speed = std::max(slowest, haste * std::abs(target - value));
    return engine::moveTowards(value, target, speed * engine::frameTime());
}

} // namespace Tessavon
