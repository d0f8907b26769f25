#pragma once

#include "platform/media/pixels.h"

namespace platform {

/// The look of a rounded rectangle. Lengths are in pixels.
struct RoundedBox {
    Rgba top;    ///< The fill runs from this colour
    Rgba bottom; ///< to this one.
    Rgba border;
    float radius = 0;
    float borderWidth = 0;
    int shadow = 0; ///< How far a soft shadow reaches beyond the edge.

    bool operator==(const RoundedBox&) const = default;
};

/// Paints a box of `size` into a bitmap that is larger by the shadow's reach on every side.
Bitmap paintRoundedBox(const RoundedBox& look, PixelSize size);

} // namespace platform
