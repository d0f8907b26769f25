/*
 * Paints a box in three layers, from back to front: a blurred shadow, a vertical gradient fill and
 * a border. All three take their path from one outline helper, which can grow or shrink the box.
 * The origin is first moved in by the shadow's reach, so the helpers work in the box's own
 * coordinates while the shadow spills into the margin.
 */
#include "platform/media/rounded_box.h"

#include "platform/media/cairo_context.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {

constexpr double shadowOpacity = 0.62;
constexpr double shadowDrop = 0.3; ///< As a share of its reach.
constexpr int mostShadowLayers = 12;

/// Adds the box's outline, moved outward by `grown`, to the path.
void addOutline(cairo_t* context, PixelSize size, double radius, double grown) {
    constexpr double quarter = std::numbers::pi / 2;
    const double corner = std::max(radius + grown, 0.0);
    // The arc centres lie this far inside the box. Radius 8 grown by 2 gives corner 10 and near 8,
    // so the edge lands 2 outside. Shrinking by more than the radius leaves square corners, with
    // the edge still in the right place.
    const double near = corner - grown, right = size.width - near, bottom = size.height - near;
    cairo_new_sub_path(context);
    cairo_arc(context, right, near, corner, -quarter, 0);
    cairo_arc(context, right, bottom, corner, 0, quarter);
    cairo_arc(context, near, bottom, corner, quarter, 2 * quarter);
    cairo_arc(context, near, near, corner, 2 * quarter, 3 * quarter);
    cairo_close_path(context);
}

/// Faint copies of the outline, the wider the fainter, add up to a blur.
void paintShadow(cairo_t* context, PixelSize size, double radius, int reach) {
    // A reach of 0 gives no layers, so the divisions by their number never run.
    const int layers = std::min(reach, mostShadowLayers);
    cairo_save(context);
    cairo_translate(context, 0, reach * shadowDrop);
    for (int layer = 0; layer < layers; ++layer) {
        const double out = (layer + 0.5) / layers;
        // Taking off the drop keeps the lower edge within the margin: with a reach of 10 and a
        // drop of 3, the outermost of 10 layers grows by 6.5 and ends 9.5 below the box.
        addOutline(context, size, radius, reach * (out - shadowDrop));
        // The alphas of the layers sum to shadowOpacity, however many there are, because 1 - out
        // averages one half.
        cairo_set_source_rgba(context, 0, 0, 0, 2 * shadowOpacity * (1 - out) / layers);
        cairo_fill(context);
    }
    cairo_restore(context);
}

void paintFill(cairo_t* context, PixelSize size, double radius, const RoundedBox& look) {
    const Owned<cairo_pattern_t, cairo_pattern_destroy> fill(
        cairo_pattern_create_linear(0, 0, 0, size.height));
    cairo_pattern_add_color_stop_rgba(fill.get(), 0, look.top.r, look.top.g, look.top.b, look.top.a);
    cairo_pattern_add_color_stop_rgba(fill.get(), 1, look.bottom.r, look.bottom.g, look.bottom.b,
                                      look.bottom.a);
    addOutline(context, size, radius, 0);
    cairo_set_source(context, fill.get());
    // Replacing the shadow keeps it from showing through a translucent fill.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_fill(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

} // namespace

Bitmap paintRoundedBox(const RoundedBox& look, PixelSize size) {
    Bitmap bitmap(size.width + 2 * look.shadow, size.height + 2 * look.shadow);
    const CairoContext owner = paintInto(bitmap);
    cairo_t* context = owner.get();
    // Larger radii would make the arcs overlap; a box of 40 by 20 gets at most 10.
    const double radius = std::min<double>(look.radius, std::min(size.width, size.height) / 2.0);
    cairo_translate(context, look.shadow, look.shadow);
    paintShadow(context, size, radius, look.shadow);
    paintFill(context, size, radius, look);
    // A stroke is centred on its path, so moving the path in by half the width keeps the border
    // inside the box.
    addOutline(context, size, radius, -look.borderWidth / 2);
    setColor(context, look.border);
    cairo_set_line_width(context, look.borderWidth);
    cairo_stroke(context);
    return bitmap;
}

} // namespace platform
