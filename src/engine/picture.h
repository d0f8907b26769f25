#pragma once

#include "engine/geometry.h"
#include "platform/bitmap.h"

#include <memory>

namespace engine {

/// An unchanging picture without a resolution of its own. It is painted when first drawn, at the size
/// in pixels at which it is seen.
class Picture {
public:
    explicit Picture(Rect bounds) : bounds_(bounds) {}
    virtual ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// What the picture covers around the object that shows it, in that object's units.
    Rect bounds() const { return bounds_; }
    /// Paints it so that `bounds` fills a bitmap of that size.
    virtual platform::Bitmap paint(int width, int height) const = 0;

private:
    Rect bounds_;
};

/// A picture shared by all that show it; may be empty.
using Sprite = std::shared_ptr<const Picture>;

} // namespace engine
