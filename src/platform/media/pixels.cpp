/*
 * Combines pixel rectangles. Rectangles that do not meet intersect in one with crossed edges, such
 * as left 20 and right 10, which empty() recognises and enclosing() ignores.
 */
#include "platform/media/pixels.h"

#include <algorithm>

namespace platform {

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

PixelRect enclosing(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace platform
