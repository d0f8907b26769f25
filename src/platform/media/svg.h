#pragma once

#include "platform/media/pixels.h"

#include <memory>
#include <string>

struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace platform {

/// A parsed SVG file. Copies share the drawing.
class Svg {
public:
    /// Throws `std::runtime_error`, naming the file, when it is missing or damaged.
    explicit Svg(const std::string& file);

    /// The width and height that the file gives itself.
    Point size() const;
    /// The whole drawing, stretched over a bitmap of the given size.
    Bitmap paint(PixelSize size) const;

private:
    std::shared_ptr<_RsvgHandle> handle_;
};

} // namespace platform
