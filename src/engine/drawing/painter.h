#pragma once

#include "engine/color.h"
#include "engine/drawing/affine.h"
#include "engine/picture.h"
#include "platform/media/quad.h"

namespace engine {

class PictureCache;

inline platform::Rgba toRgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A size rounded up to whole pixels, so that pictures that lie side by side leave no gap.
platform::PixelSize coveringPixels(Vec2 size);

/// Which part of a picture shows.
struct Fill {
    enum class Kind { Linear, Radial };

    Kind kind = Kind::Linear; ///< From the left, or clockwise from the top.
    float amount = 1;
};

/// Adds quads to a draw list, from places given in the units of whatever is being drawn.
class Painter {
public:
    Painter(platform::DrawList& quads, PictureCache& pictures, Vec2 screenSize);

    /// From those units to screen pixels from the lower left.
    Affine toScreen;
    /// Multiplies all that is drawn.
    Color tint;
    /// The part of the screen that may be drawn on.
    Rect clip;

    /// Stretches the picture over `area`, painted to the very pixel.
    void picture(const Sprite& sprite, const Rect& area, Color color, Fill fill = {}) const;
    /// Repeats the picture over `area`, whose middle is the middle of a tile.
    void tiles(const Sprite& sprite, const Rect& area, Color color) const;
    void rectangle(const Rect& area, Color color, Fill fill = {}) const;
    /// Lays out a texture, one of its pixels to `1 / density` units.
    void texture(const platform::Texture& source, Vec2 topLeft, float density, Color color) const;
    /// Fills `area` with a texture as high as it, of which only the middle column is stretched.
    void widened(const platform::Texture& source, const Rect& area, Color color) const;

private:
    platform::Quad quadOver(const Rect& area, Color color) const;
    void add(platform::Quad quad, Fill fill = {}) const;

    platform::DrawList* quads_;
    PictureCache* pictures_;
    float screenHeight_;
};

} // namespace engine
