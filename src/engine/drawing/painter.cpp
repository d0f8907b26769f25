#include "engine/drawing/painter.h"

#include "engine/drawing/picture_cache.h"

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float longestPaintedSide = 6000;
constexpr float longestTileSide = 1024;
constexpr float roundingError = 0.01F;

int toPixel(float position) {
    return static_cast<int>(std::lround(position));
}

Vec2 wholePixels(Vec2 size) {
    return glm::max(glm::ceil(size - roundingError), 1.0F);
}

platform::PixelSize paintedSize(Vec2 size, float longestSide) {
    return coveringPixels(size * std::min(1.0F, longestSide / std::max(size.x, size.y)));
}

platform::Point scaled(platform::Point vector, float factor) {
    return {vector.x * factor, vector.y * factor};
}

/// Gives an upright quad whole edges that depend on its size alone, so its texture is never resampled.
void alignToPixels(platform::Quad& quad, Vec2 size) {
    if (!quad.upright()) return;
    const Vec2 growth = wholePixels(size) / size;
    const auto whole = [](platform::Point edge) {
        return platform::Point{std::round(edge.x), std::round(edge.y)};
    };
    quad.across = whole(scaled(quad.across, growth.x));
    quad.down = whole(scaled(quad.down, growth.y));
    // A turned quad grows from its top left corner too, as its neighbours do.
    const platform::Point reach{std::min(quad.across.x + quad.down.x, 0.0F),
                                std::min(quad.across.y + quad.down.y, 0.0F)};
    const Vec2 growthOnScreen = quad.across.x != 0 ? growth : Vec2(growth.y, growth.x);
    quad.origin.x += reach.x / growthOnScreen.x - reach.x;
    quad.origin.y += reach.y / growthOnScreen.y - reach.y;
    quad.snapToPixels();
}

const platform::Texture& whitePixel() {
    static const platform::Texture white = [] {
        platform::Bitmap bitmap(1, 1);
        bitmap.pixels[0] = 0xFFFFFFFF;
        return std::make_shared<platform::Bitmap>(bitmap);
    }();
    return white;
}

} // namespace

platform::PixelSize coveringPixels(Vec2 size) {
    const Vec2 pixels = wholePixels(size);
    return {toPixel(pixels.x), toPixel(pixels.y)};
}

Painter::Painter(platform::DrawList& quads, PictureCache& pictures, Vec2 screenSize)
    : clip{{}, screenSize}, quads_(&quads), pictures_(&pictures), screenHeight_(screenSize.y) {}

platform::Quad Painter::quadOver(const Rect& area, Color color) const {
    const Vec2 origin = toScreen({area.min.x, area.max.y});
    const Vec2 across = toScreen.xAxis * area.size().x;
    const Vec2 up = toScreen.yAxis * area.size().y;
    return {.origin = {origin.x, screenHeight_ - origin.y},
            .across = {across.x, -across.y},
            .down = {-up.x, up.y},
            .tint = toRgba(color * tint),
            .clip = {toPixel(clip.min.x), toPixel(screenHeight_ - clip.max.y), toPixel(clip.max.x),
                     toPixel(screenHeight_ - clip.min.y)}};
}

void Painter::add(platform::Quad quad, Fill fill) const {
    if (!quad.texture || quad.tint.a <= 0 || fill.amount <= 0) return;
    if (fill.amount < 1 && fill.kind == Fill::Kind::Radial) quad.sweep = fill.amount;
    if (fill.amount < 1 && fill.kind == Fill::Kind::Linear) {
        quad.across = scaled(quad.across, fill.amount);
        quad.to.x = fill.amount;
    }
    quads_->push_back(std::move(quad));
}

void Painter::picture(const Sprite& sprite, const Rect& area, Color color, Fill fill) const {
    if (!sprite || color.a * tint.a <= 0 || !clip.overlaps(toScreen.bounds(area))) return;
    const Vec2 size = area.size() * toScreen.scale();
    if (size.x < 1 || size.y < 1) return;
    platform::Quad quad = quadOver(area, color);
    quad.texture = pictures_->textureOf(sprite, paintedSize(size, longestPaintedSide));
    alignToPixels(quad, size);
    add(std::move(quad), fill);
}

void Painter::tiles(const Sprite& sprite, const Rect& area, Color color) const {
    const Vec2 tile = sprite->bounds().size();
    const Vec2 size = tile * toScreen.scale();
    Painter within = *this;
    within.clip = clip.cutTo(toScreen.bounds(area));
    if (size.x < 1 || size.y < 1 || within.clip.empty()) return;

    const platform::Texture source = pictures_->textureOf(sprite, paintedSize(size, longestTileSide));
    const Vec2 a = (toScreen.reverse(within.clip.min) - area.centre()) / tile;
    const Vec2 b = (toScreen.reverse(within.clip.max) - area.centre()) / tile;
    for (int row = toPixel(std::min(a.y, b.y)); row <= toPixel(std::max(a.y, b.y)); ++row) {
        for (int column = toPixel(std::min(a.x, b.x)); column <= toPixel(std::max(a.x, b.x)); ++column) {
            platform::Quad quad =
                within.quadOver(Rect::around(area.centre() + Vec2(column, row) * tile, tile), color);
            quad.texture = source;
            alignToPixels(quad, size);
            add(std::move(quad));
        }
    }
}

void Painter::rectangle(const Rect& area, Color color, Fill fill) const {
    const Vec2 size = area.size() * toScreen.scale();
    if (size.x <= 0 || size.y <= 0) return;
    platform::Quad quad = quadOver(area, color);
    quad.texture = whitePixel();
    alignToPixels(quad, size);
    add(std::move(quad), fill);
}

void Painter::texture(const platform::Texture& source, Vec2 topLeft, float density, Color color) const {
    const Vec2 size = Vec2(source->width, source->height) / density;
    platform::Quad quad = quadOver({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}, color);
    quad.texture = source;
    quad.snapToPixels();
    add(std::move(quad));
}

void Painter::widened(const platform::Texture& source, const Rect& area, Color color) const {
    platform::Quad whole = quadOver(area, color);
    whole.texture = source;
    alignToPixels(whole, area.size() * toScreen.scale());
    const float width = std::hypot(whole.across.x, whole.across.y);
    const auto columns = static_cast<float>(source->width);
    if (width <= columns) return add(std::move(whole));

    const float cap = std::floor(columns / 2) - 1;
    const float onScreen[] = {0, cap / width, 1 - cap / width, 1};
    const float inTexture[] = {0, cap / columns, 1 - cap / columns, 1};
    for (int slice = 0; slice < 3; ++slice) {
        platform::Quad quad = whole;
        quad.origin = whole.at({onScreen[slice], 0});
        quad.across = scaled(whole.across, onScreen[slice + 1] - onScreen[slice]);
        quad.from.x = inTexture[slice];
        quad.to.x = inTexture[slice + 1];
        quad.snapToPixels();
        add(std::move(quad));
    }
}

} // namespace engine
