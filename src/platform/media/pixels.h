#pragma once

#include "platform/bitmap.h"

#include <memory>

namespace platform {

/// A colour with channels from 0 to 1 and straight alpha.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels, counted from the top left. `right` and `bottom` lie outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static PixelRect covering(PixelSize size) { return {0, 0, size.width, size.height}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect intersection(const PixelRect& a, const PixelRect& b);
/// The smallest rectangle around both; an empty one counts for nothing.
PixelRect enclosing(const PixelRect& a, const PixelRect& b);

/// Pixels that no longer change, so that a renderer may keep its own copy while they live.
using Texture = std::shared_ptr<const Bitmap>;

} // namespace platform
