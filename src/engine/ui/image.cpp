/*
 * Draws an image's sprite, stretched or in its own shape.
 */
#include "engine/ui/image.h"

namespace engine::ui {

void Image::draw(const Painter& painter, const Rect& area) {
    if (!sprite) return painter.rectangle(area, color, fill);
    if (fit == Fit::Stretch) return painter.picture(sprite, area, color, fill);

    const Vec2 shape = sprite->bounds().size();
    const Vec2 ratio = area.size() / shape;
    // A picture of 100 by 50 in a square of 200 has ratios 2 and 4: contained it is 200 by 100,
    // covering 400 by 200.
    const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    painter.picture(sprite, Rect::around(area.centre(), shape * scale), color, fill);
}

} // namespace engine::ui
