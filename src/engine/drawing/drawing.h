#pragma once

#include "platform/media/quad.h"

namespace engine {

enum class Sharpness {
    Soon, ///< A picture whose size just changed may be stretched for a few frames.
    Now,
};

/// All that the screen shows: the main camera's view of the world, and the canvases over it.
platform::DrawList drawScreen(Sharpness sharpness = Sharpness::Soon);

} // namespace engine
