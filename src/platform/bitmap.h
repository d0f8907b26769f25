#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels in rows from the top, without padding. Each is 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// A fully transparent bitmap.
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}
};

} // namespace platform
