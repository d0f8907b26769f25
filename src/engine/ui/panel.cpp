/*
 * Paints boxes into textures at the density of the screen and reuses them from frame to frame.
 * `Panel` picks the look, and `BoxBrush` decides whether its texture still serves and stretches it
 * over the area.
 */
#include "engine/ui/panel.h"

#include "engine/drawing/painter.h"
#include "engine/ui/control.h"

namespace engine::ui {
namespace {

/// The straight stretch that is painted between the corners of a wide box.
constexpr int straightColumns = 6;

platform::RoundedBox inPixels(const Look& look, float density) {
    return {toRgba(look.top),           toRgba(look.bottom),
            toRgba(look.border),        look.radius * density,
            look.borderWidth * density, static_cast<int>(std::lround(look.shadow * density))};
}

Color over(Color front, Color back) {
    const float behind = back.a * (1 - front.a);
    const float alpha = front.a + behind;
    // The colours are not premultiplied, so the weighted sum is divided by the joint alpha. A
    // front of alpha 0.25 on an opaque back gives a quarter front and three quarters back.
    const auto mixed = [&](float a, float b) { return (a * front.a + b * behind) / alpha; };
    return {mixed(front.r, back.r), mixed(front.g, back.g), mixed(front.b, back.b), alpha};
}

Look lit(Look look) {
    for (Color* color : {&look.top, &look.bottom, &look.border})
        *color = over(theme::hoverGlow, *color);
    return look;
}

class BoxPicture final : public Picture {
public:
    BoxPicture(const Look& look, Vec2 size) : Picture(Rect::around({}, size)), look_(look) {
        // The bounds are just those of the box and leave no room for a shadow around it.
        look_.shadow = 0;
    }

    platform::Bitmap paint(int width, int height) const override {
        // The density follows from the height alone: 200 pixels for 100 units make 2.
        return paintRoundedBox(inPixels(look_, static_cast<float>(height) / bounds().size().y),
                               {width, height});
    }

private:
    Look look_;
};

} // namespace

void BoxBrush::draw(const Painter& painter, const Rect& area, const Look& look, Color tint) {
    const Vec2 density = painter.toScreen.scale();
    const Vec2 pixels = area.size() * density;
    if (pixels.x < 1 || pixels.y < 1 || !painter.clip.overlaps(painter.toScreen.bounds(area))) return;

    const platform::RoundedBox box = inPixels(look, density.y);
    platform::PixelSize size = coveringPixels(pixels);
    const int corner = static_cast<int>(std::min(box.radius, pixels.y / 2)) + box.shadow;
    // Only the corners and a short middle are painted: a corner of 12 pixels gives at most 2 * 12
    // + 6 = 30 columns. Boxes beyond that width share one texture, so a change of width alone
    // repaints nothing.
    size.width = std::min(size.width, 2 * corner + straightColumns);
    if (!texture_ || box != painted_ || size != paintedSize_) {
        texture_ = std::make_shared<platform::Bitmap>(paintRoundedBox(box, size));
        painted_ = box;
        paintedSize_ = size;
    }
    // The shadow is in pixels, so it is turned back into units before it widens the area.
    const Vec2 shadow = static_cast<float>(box.shadow) / density;
    painter.widened(texture_, {area.min - shadow, area.max + shadow}, tint);
}

void Panel::draw(const Painter& painter, const Rect& area) {
    const auto* control = object().find<Control>();
    const bool glows = control && control->interactable && (control->hovered() || control->pressed());
    brush_.draw(painter, area, glows ? lit(look) : look, color);
}

Sprite boxSprite(const Look& look, Vec2 size) {
    return std::make_shared<BoxPicture>(look, size);
}

} // namespace engine::ui
