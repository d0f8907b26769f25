#pragma once

#include "platform/media/pixels.h"

#include <vector>

namespace platform {

/// A part of a texture drawn into a parallelogram: all that a renderer knows how to draw.
/// Positions are pixels from the top left of the screen.
struct Quad {
    Texture texture;
    Point origin; ///< Where the top left of the part lands.
    Point across; ///< From there to its top right.
    Point down;   ///< From there to its bottom left.
    Rgba tint{1, 1, 1, 1};
    PixelRect clip;
    Point from{0, 0}; ///< The part's top left, in fractions of the texture.
    Point to{1, 1};   ///< Its bottom right.
    float sweep = 1;  ///< The share of a full turn that shows, clockwise from the top.

    /// The screen position of a point given in fractions of the part.
    Point at(Point unit) const;
    /// The same point in fractions of the whole texture.
    Point texturePoint(Point unit) const;
    /// Whether the edges run along the screen's.
    bool upright() const;
    /// The pixels that the quad can touch.
    PixelRect bounds() const;
    /// What shows, as a triangle fan in fractions of the part.
    std::vector<Point> outline() const;
    /// Moves an upright quad's edges onto pixel borders, so that neighbours meet without a seam.
    void snapToPixels();

    bool operator==(const Quad&) const = default;
};

/// A whole screen, back to front, over black.
using DrawList = std::vector<Quad>;

/// Encloses every pixel in which the two lists may differ; empty when they are the same.
PixelRect changedArea(const DrawList& before, const DrawList& after);

} // namespace platform
