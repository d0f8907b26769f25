#pragma once

#include "engine/geometry.h"

namespace engine {

/// What the world is shown on, be it a window or nothing. Points on it are in pixels from the lower left.
struct Screen {
    int width = 1920;
    int height = 1080;
    /// Keeps the device from dimming the screen.
    bool keepAwake = false;

    Vec2 size() const { return {width, height}; }
};

Screen& screen();

} // namespace engine
