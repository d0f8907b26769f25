#pragma once

#include "cards/layout/geometry.h"
#include "platform/media/cairo_context.h"

namespace Tessavon {

using engine::Rect;
using platform::Rgba;

/// The colour 0xRRGGBB.
constexpr Rgba rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// Paints in board units, with y upwards. Shapes are collected until `fill`, `stroke` or `clip` uses them up.
class Canvas {
public:
    /// `bounds` fills the bitmap, which must outlive the canvas.
    Canvas(platform::Bitmap& bitmap, Rect bounds);

    Canvas& box(Rect rect);
    Canvas& oval(Vec2 centre, Vec2 radii);
    Canvas& disc(Vec2 centre, float radius) { return oval(centre, Vec2(radius)); }
    Canvas& polygon(std::span<const Vec2> corners);
    /// A polygon whose corners are all rounded off.
    Canvas& blob(std::span<const Vec2> corners);
    /// A polygon whose edges bulge to their right by about `bulge` times their length.
    Canvas& scallops(std::span<const Vec2> corners, float bulge);
    /// An open curve that bends towards `control`.
    Canvas& arc(Vec2 from, Vec2 control, Vec2 to);
    /// A curved leaf that narrows from `width` at its root to a point.
    Canvas& blade(Vec2 root, Vec2 tip, float width);

    void fill(Rgba color);
    void stroke(Rgba color, float width);
    /// From now on nothing is painted outside the shapes.
    void clip();

    /// Paints `picture` around `position`, on whole pixels.
    void draw(const engine::Picture& picture, Vec2 position);
    /// Lays a bitmap with the canvas's own size over it.
    void cover(const platform::Bitmap& bitmap, bool mirrored);

private:
    void moveTo(Vec2 point);
    void curveTo(Vec2 first, Vec2 second, Vec2 to);
    void bend(Vec2 from, Vec2 control, Vec2 to);
    Vec2 pixelAt(Vec2 point) const;
    void blit(const platform::Bitmap& bitmap, const cairo_matrix_t& placement);

    platform::CairoContext context_;
};

/// `count` points counter-clockwise around an oval, each off its place by up to `roughness` of the radius.
Polyline ring(Vec2 centre, Vec2 radii, int count, float roughness, Dice& dice);

} // namespace Tessavon
