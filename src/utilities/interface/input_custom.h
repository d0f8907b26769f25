#pragma once

#include "engine/input.h"

namespace Utilities {

/// A touch that is put together part by part, and starts as all zero.
struct TouchCreator : engine::Touch {
    engine::Touch Create() const { return *this; }
};

/// One way to read touches on every device.
namespace InputCustom {

/// The frame's touches or, if there are none, one made from the primary mouse button. That one's delta is
/// measured from the last call, whoever made it, and a held button counts as moved.
std::vector<engine::Touch> GetTouches();

/// How far the wheel turned in this frame, as the scroll axis reads it: 0.1 for a notch away from the player.
float GetScroll();

} // namespace InputCustom
} // namespace Utilities
