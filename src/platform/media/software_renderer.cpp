/*
 * Paints quads into a bitmap with Cairo. `draw` clears the area, then passes each visible quad
 * through `simplified`, which swaps a tinted, turned or mirrored texture for a ready copy, and
 * `drawQuad` paints the result through a clip. The copies are kept from one draw to the next and
 * dropped when they go unused.
 */
#include "platform/media/software_renderer.h"

#include "platform/media/cairo_context.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr int drawsToKeepCopies = 20;

// Alpha is left out: `drawQuad` applies it while painting, so a quad that fades keeps using the
// same copy. Channels are clamped and rounded, so 0.5 becomes 128.
std::uint32_t packed(Rgba color) {
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.F, 1.F) * 255));
    };
    return channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

// Multiplies channel by channel, with 255 standing for 1: 128 tinted by 128 gives 128 * 128 / 255
// = 64. The top byte passes through unchanged.
std::uint32_t tinted(std::uint32_t pixel, std::uint32_t tint) {
    const auto channel = [&](int shift) {
        return (pixel >> shift & 255) * (tint >> shift & 255) / 255 << shift;
    };
    return (pixel & ~white) | channel(16) | channel(8) | channel(0);
}

// The quad covers the same place as before, but shows the same picture only with a texture whose
// rows and columns are swapped too.
void transpose(Quad& quad) {
    std::swap(quad.across, quad.down);
    std::swap(quad.from.x, quad.from.y);
    std::swap(quad.to.x, quad.to.y);
}

void mirror(Quad& quad) {
    // The new origin is the far end of `across`, so it has to be found before `across` is turned
    // round.
    quad.origin = quad.at({1, 0});
    quad.across = {-quad.across.x, -quad.across.y};
    // The part of the texture is mirrored as well: from 0.25 to 0.5 becomes from 0.5 to 0.75.
    quad.from.x = 1 - std::exchange(quad.to.x, 1 - quad.from.x);
}

/// Makes the texture the source, placed where the quad wants it. Fails for a quad without area.
bool setSource(cairo_t* context, const Quad& quad) {
    const double width = quad.texture->width, height = quad.texture->height;
    cairo_matrix_t placement{quad.across.x, quad.across.y, quad.down.x,
                             quad.down.y,   quad.origin.x, quad.origin.y};
    // Cairo needs an invertible matrix for a source, so a flat quad or an empty part of the
    // texture is turned away here.
    if (cairo_matrix_invert(&placement) != CAIRO_STATUS_SUCCESS || quad.from.x == quad.to.x ||
        quad.from.y == quad.to.y)
        return false;
    const cairo_matrix_t part{(quad.to.x - quad.from.x) * width,
                              0,
                              0,
                              (quad.to.y - quad.from.y) * height,
                              quad.from.x * width,
                              quad.from.y * height};
    // A pattern's matrix leads from the screen to the texture. The inverted placement takes a
    // screen point to the unit square, and `part` takes that on to texture pixels, so the order
    // matters.
    cairo_matrix_multiply(&placement, &placement, &part);
    cairo_set_source_surface(context, surfaceOver(*quad.texture).get(), 0, 0);
    cairo_pattern_t* source = cairo_get_source(context);
    cairo_pattern_set_matrix(source, &placement);
    // Smoothing at the border also reads beyond the texture. Repeating the edge pixels keeps the
    // border from fading out.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
    return true;
}

void clipTo(cairo_t* context, PixelRect area) {
    // Clips in Cairo can only shrink, so the one left by the previous quad has to go first.
    cairo_reset_clip(context);
    cairo_rectangle(context, area.left, area.top, area.width(), area.height());
    cairo_clip(context);
}

void drawQuad(cairo_t* context, const Quad& quad, PixelRect visible) {
    if (!setSource(context, quad)) return;
    clipTo(context, visible);
    // For a whole upright quad the clip to whole pixels is enough. Other shapes are cut out along
    // their outline as well.
    if (!quad.upright() || quad.sweep < 1) {
        for (const Point unit : quad.outline())
            cairo_line_to(context, quad.at(unit).x, quad.at(unit).y);
        cairo_clip(context);
    }
    cairo_paint_with_alpha(context, quad.tint.a);
}

} // namespace

Bitmap SoftwareRenderer::makeCopy(const Variant& variant) {
    const Bitmap& source = *variant.texture;
    Bitmap copy =
        variant.transposed ? Bitmap(source.height, source.width) : Bitmap(source.width, source.height);
    auto pixel = copy.pixels.begin();
    for (int y = 0; y < copy.height; ++y) {
        for (int column = 0; column < copy.width; ++column) {
            // Mirroring applies to the columns of the copy, after the transposing, as in
            // `simplified`. A source 3 wide and 2 high, transposed and mirrored, gives a copy 2
            // wide and 3 high; its column 0 in row 2 has x = 1 and reads source pixel 1 * 3 + 2 =
            // 5.
            const int x = variant.mirrored ? copy.width - 1 - column : column;
            *pixel++ = source.pixels[variant.transposed ? x * source.width + y : y * source.width + x];
        }
    }
    if (variant.tint != white)
        for (std::uint32_t& each : copy.pixels)
            each = tinted(each, variant.tint);
    return copy;
}

Quad SoftwareRenderer::simplified(Quad quad) {
    Variant variant{quad.texture, packed(quad.tint)};
    if (quad.upright() && quad.sweep >= 1) {
        // With `across` (0, 100) and `down` (-50, 0), transposing gives (-50, 0) and (0, 100), and
        // mirroring then makes `across` (50, 0). A `down` that points up is left to Cairo.
        variant.transposed = std::abs(quad.across.x) < std::abs(quad.across.y);
        if (variant.transposed) transpose(quad);
        variant.mirrored = quad.across.x < 0;
        if (variant.mirrored) mirror(quad);
    }
    if (variant.tint == white && !variant.transposed && !variant.mirrored) return quad;
    Copy& copy = copies_[variant];
    if (!copy.texture) copy.texture = std::make_shared<Bitmap>(makeCopy(variant));
    copy.lastUse = draws_;
    quad.texture = copy.texture;
    return quad;
}

void SoftwareRenderer::draw(const DrawList& quads, PixelRect area, Bitmap& screen) {
    const CairoContext context = paintInto(screen);
    clipTo(context.get(), area);
    cairo_paint(context.get());
    for (const Quad& quad : quads) {
        const PixelRect visible = intersection(quad.bounds(), area);
        if (!visible.empty()) drawQuad(context.get(), simplified(quad), visible);
    }
    ++draws_;
    // A copy last used in draw 0 goes after draw 20, when the count is 21.
    std::erase_if(copies_,
                  [&](const auto& entry) { return draws_ - entry.second.lastUse > drawsToKeepCopies; });
}

} // namespace platform
