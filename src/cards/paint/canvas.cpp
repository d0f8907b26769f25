/*
 * Turns shapes given in board units into cairo paths and paints them on a bitmap. Shape methods
 * only add to the current path and return the canvas for chaining; fill, stroke or clip consume
 * it. Bitmaps go another way: draw and cover place them in pixels through blit, which sets the
 * constructor's transform aside for the moment.
 */
#include "cards/paint/canvas.h"

#include <glm/common.hpp>

#include <numbers>

namespace Tessavon {
namespace {

// A card is hundreds of small shapes; finer settings take twice the time and look the same.
constexpr cairo_antialias_t smoothing = CAIRO_ANTIALIAS_FAST;
// In pixels, whatever the scale of the canvas.
constexpr double curveTolerance = 0.2;

} // namespace

Canvas::Canvas(platform::Bitmap& bitmap, Rect bounds) : context_(platform::paintInto(bitmap)) {
    const Vec2 scale = Vec2(bitmap.width, bitmap.height) / bounds.size();
    // Cairo applies the later call first, so a point is moved and then scaled. With bounds from
    // -0.5 to 0.5 on 200 pixels, (-0.5, 0.5) moves to (0, 0), the top left, and (0.5, -0.5) moves
    // to (1, -1) and lands on (200, 200).
    cairo_scale(context_.get(), scale.x, -scale.y);
    cairo_translate(context_.get(), -bounds.min.x, -bounds.max.y);
    cairo_set_antialias(context_.get(), smoothing);
    cairo_set_tolerance(context_.get(), curveTolerance);
    cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::box(Rect rect) {
    cairo_rectangle(context_.get(), rect.min.x, rect.min.y, rect.size().x, rect.size().y);
    return *this;
}

Canvas& Canvas::oval(Vec2 centre, Vec2 radii) {
    // The path keeps its points when the transform is restored, so a later stroke has an even pen.
    // Neither radius may be zero, since cairo refuses a scale it cannot invert.
    cairo_save(context_.get());
    cairo_translate(context_.get(), centre.x, centre.y);
    cairo_scale(context_.get(), radii.x, radii.y);
    cairo_new_sub_path(context_.get());
    cairo_arc(context_.get(), 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(context_.get());
    return *this;
}

// Needs at least one corner. Starting at the last one closes the outline for a stroke too.
Canvas& Canvas::polygon(std::span<const Vec2> corners) {
    moveTo(corners.back());
    for (const Vec2 corner : corners)
        cairo_line_to(context_.get(), corner.x, corner.y);
    return *this;
}

// Runs between the midpoints of the edges with each corner as control point, so neighbouring bends
// meet without a kink.
Canvas& Canvas::blob(std::span<const Vec2> corners) {
    Vec2 from = (corners.back() + corners.front()) / 2.F;
    moveTo(from);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 to = (corners[index] + corners[(index + 1) % corners.size()]) / 2.F;
        bend(from, corners[index], to);
        from = to;
    }
    return *this;
}

Canvas& Canvas::scallops(std::span<const Vec2> corners, float bulge) {
    Vec2 from = corners.back();
    moveTo(from);
    for (const Vec2 to : corners) {
        // Both controls stand square to the edge at its ends, and the curve rises to 3/4 of their
        // offset: an edge of length 1 with bulge 0.4 swells by 0.3. Corners in counter-clockwise
        // order bulge outwards.
        const Vec2 out = Vec2(to.y - from.y, from.x - to.x) * bulge;
        curveTo(from + out, to + out, to);
        from = to;
    }
    return *this;
}

Canvas& Canvas::arc(Vec2 from, Vec2 control, Vec2 to) {
    moveTo(from);
    bend(from, control, to);
    return *this;
}

Canvas& Canvas::blade(Vec2 root, Vec2 tip, float width) {
    const Vec2 half(width / 2, 0);
    const Vec2 knee = root + (tip - root) * Vec2(0.2F, 0.65F);
    arc(root + half, knee + half, tip);
    bend(tip, knee - half, root - half);
    return *this;
}

void Canvas::fill(Rgba color) {
    platform::setColor(context_.get(), color);
    cairo_fill(context_.get());
}

void Canvas::stroke(Rgba color, float width) {
    platform::setColor(context_.get(), color);
    cairo_set_line_width(context_.get(), width);
    cairo_stroke(context_.get());
}

void Canvas::clip() {
    // A clip of whole pixels costs nothing while painting.
    cairo_set_antialias(context_.get(), CAIRO_ANTIALIAS_NONE);
    cairo_clip(context_.get());
    cairo_set_antialias(context_.get(), smoothing);
}

void Canvas::draw(const engine::Picture& picture, Vec2 position) {
    const Rect bounds = picture.bounds();
    // Both corners are rounded rather than the size, so pictures that share an edge leave no gap.
    const Vec2 topLeft = pixelAt(position + Vec2(bounds.min.x, bounds.max.y));
    const Vec2 size = pixelAt(position + Vec2(bounds.max.x, bounds.min.y)) - topLeft;
    if (size.x < 1 || size.y < 1) return;
    blit(picture.paint(static_cast<int>(size.x), static_cast<int>(size.y)),
         {1, 0, 0, 1, topLeft.x, topLeft.y});
}

void Canvas::cover(const platform::Bitmap& bitmap, bool mirrored) {
    const double width = bitmap.width;
    blit(bitmap, {mirrored ? -1. : 1., 0, 0, 1, mirrored ? width : 0, 0});
}

void Canvas::moveTo(Vec2 point) {
    cairo_move_to(context_.get(), point.x, point.y);
}

void Canvas::curveTo(Vec2 first, Vec2 second, Vec2 to) {
    cairo_curve_to(context_.get(), first.x, first.y, second.x, second.y, to.x, to.y);
}

void Canvas::bend(Vec2 from, Vec2 control, Vec2 to) {
    // The same quadratic curve written as a cubic one, the only kind cairo_curve_to takes. `from`
    // must be the current point.
    curveTo((from + control * 2.F) / 3.F, (to + control * 2.F) / 3.F, to);
}

Vec2 Canvas::pixelAt(Vec2 point) const {
    double x = point.x;
    double y = point.y;
    cairo_user_to_device(context_.get(), &x, &y);
    return glm::round(Vec2(x, y));
}

void Canvas::blit(const platform::Bitmap& bitmap, const cairo_matrix_t& placement) {
    cairo_save(context_.get());
    // Replaces the board transform, so `placement` counts in pixels; an earlier clip still holds.
    cairo_set_matrix(context_.get(), &placement);
    cairo_set_source_surface(context_.get(), platform::surfaceOver(bitmap).get(), 0, 0);
    cairo_paint(context_.get());
    cairo_restore(context_.get());
}

Polyline ring(Vec2 centre, Vec2 radii, int count, float roughness, Dice& dice) {
    const float phase = dice.between(0, 1);
    Polyline points;
    for (int index = 0; index < count; ++index) {
        // The jitter is a share of the step between points, not of a turn: with 8 points, 0.16
        // comes to 0.02 of a turn, too little to change their order.
        const float turns =
            phase + (static_cast<float>(index) + dice.within(0.16F)) / static_cast<float>(count);
        points.push_back(centre + direction(turns) * radii * (1 + dice.within(roughness)));
    }
    return points;
}

} // namespace Tessavon
