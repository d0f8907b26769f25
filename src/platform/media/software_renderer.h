#pragma once

#include "platform/media/quad.h"

#include <map>

namespace platform {

/// Draws quads with the processor: for a machine without a graphics card, and with no display at all.
class SoftwareRenderer {
public:
    /// Repaints `area` of the screen and leaves the rest as it is.
    void draw(const DrawList& quads, PixelRect area, Bitmap& screen);

private:
    /// Tinting and turning are slow while drawing, so they are done once, to a copy of the texture.
    struct Variant {
        Texture texture;
        std::uint32_t tint = 0;
        bool transposed = false;
        bool mirrored = false;
        auto operator<=>(const Variant&) const = default;
    };
    struct Copy {
        Texture texture;
        int lastUse = 0;
    };

    static Bitmap makeCopy(const Variant& variant);
    Quad simplified(Quad quad);

    std::map<Variant, Copy> copies_;
    int draws_ = 0;
};

} // namespace platform
