/*
 * Paints a shaped text into a bitmap just large enough for its ink. `paint` sizes the bitmap,
 * moves the origin so that the ink falls inside, and runs `traceRuns` once for the outlines, if
 * there are any, and once for the fill. Each pass consumes the path of a run before the next is
 * traced.
 */
#include "platform/media/cairo_context.h"
#include "platform/media/text_layout.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace platform {
namespace {

constexpr int longestSide = 8192;

// Looks for a colour span on the run. Pango's colour has no alpha, so that comes from the plain
// colour and a fading text fades as a whole.
Rgba colorOf(const PangoLayoutRun& run, Rgba plain) {
    for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(link->data);
        if (attribute->klass->type != PANGO_ATTR_FOREGROUND) continue;
        const PangoColor color = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
        constexpr float full = G_MAXUINT16;
        return {color.red / full, color.green / full, color.blue / full, plain.a};
    }
    return plain;
}

/// Makes the shape of each run of glyphs the path in turn, and hands the run to `finish`. Shapes keep
/// their spacing exactly, where ready-made glyph images would each jump to a whole pixel.
template <class Finish>
void traceRuns(cairo_t* context, PangoLayout* layout, double pixelsPerShaperUnit, Finish finish) {
    const Owned<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        // Pango reports an empty run at the end of each line. `continue` still goes through the
        // loop's condition, so the iterator moves on.
        if (!run) continue;
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(runs.get(), nullptr, &extents);
        // The path survives the restore, but the scale does not, so line widths in `finish` are in
        // pixels.
        cairo_save(context);
        cairo_move_to(context, extents.x * pixelsPerShaperUnit,
                      std::round(pango_layout_iter_get_baseline(runs.get()) * pixelsPerShaperUnit));
        cairo_scale(context, pixelsPerShaperUnit * PANGO_SCALE, pixelsPerShaperUnit * PANGO_SCALE);
        pango_cairo_glyph_string_path(context, run->item->analysis.font, run->glyphs);
        cairo_restore(context);
        finish(*run);
    } while (pango_layout_iter_next_run(runs.get()));
}

/// Devanagari fonts keep most of their room below the line. Lowering such a text by this much, in the
/// shaper's units, centres it as other scripts are.
double sag(PangoLayout* layout) {
    constexpr double usualAscent = 1.04;
    const int size = pango_font_description_get_size(pango_layout_get_font_description(layout));
    // With a baseline at 0.9 of the font size, the text goes down by 0.14 of it. A baseline at
    // 1.04 or lower gives 0.
    return std::max(usualAscent * size - pango_layout_get_baseline(layout), 0.0);
}

} // namespace

PaintedText TextLayout::paint(const TextInk& ink, float pixelsPerUnit) const {
    PangoRectangle inked, logical;
    pango_layout_get_extents(layout_.get(), &inked, &logical);
    const double scale = unit() * pixelsPerUnit;
    // A text of nothing but spaces has no ink and gets no bitmap.
    if (inked.width <= 0 || inked.height <= 0 || scale <= 0) return {};
    // An outline of 1.5 pixels gives a margin of 4, so ink 100 pixels wide takes a bitmap 108
    // wide. The spare pixels make room for rounding and smoothed edges.
    const double outline = ink.outline * fontSize_ * pixelsPerUnit, margin = std::ceil(outline) + 2;
    const auto side = [&](int length) {
        return static_cast<int>(std::min<double>(length * scale + 2 * margin, longestSide));
    };
    PaintedText painted{Bitmap(side(inked.width), side(inked.height)),
                        {static_cast<float>(std::floor((inked.x - logical.x) * scale) - margin + 1),
                         static_cast<float>(std::floor(inked.y * scale) - margin + 1)}};

    const CairoContext owner = paintInto(painted.bitmap);
    cairo_t* context = owner.get();
    // Undoes the offset. As that is in whole pixels, the ink keeps its position between pixels.
    cairo_translate(context, -logical.x * scale - painted.offset.x, -painted.offset.y);
    if (outline > 0) {
        setColor(context, ink.outlineColor);
        // A stroke is centred on the edge of the shape, so half of it lies inside, where the fill
        // covers it. All outlines come first, or one could cover a neighbouring letter.
        cairo_set_line_width(context, 2 * outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        traceRuns(context, layout_.get(), scale, [&](const PangoLayoutRun&) { cairo_stroke(context); });
    }
    traceRuns(context, layout_.get(), scale, [&](const PangoLayoutRun& run) {
        setColor(context, colorOf(run, ink.color));
        cairo_fill(context);
    });
    // Only the place of the finished bitmap changes here, by whole pixels.
    painted.offset.y += static_cast<float>(std::round(sag(layout_.get()) * scale));
    return painted;
}

} // namespace platform
