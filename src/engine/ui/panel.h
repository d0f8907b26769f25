#pragma once

#include "engine/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"
#include "platform/media/rounded_box.h"

namespace engine::ui {

/// Draws rounded boxes, and paints anew only when the look or the size in pixels changes.
class BoxBrush {
public:
    void draw(const Painter& painter, const Rect& area, const Look& look, Color tint = {});

private:
    platform::RoundedBox painted_;
    platform::PixelSize paintedSize_;
    platform::Texture texture_;
};

/// A rounded box over its whole rectangle. It lights up with a control on its object.
class Panel final : public Graphic {
public:
    explicit Panel(const Look& initial = theme::panel) : look(initial) {}

    Look look;

    void draw(const Painter& painter, const Rect& area) override;

private:
    BoxBrush brush_;
};

/// A rounded box without its shadow as a picture, for an image that is only partly filled.
Sprite boxSprite(const Look& look, Vec2 size);

} // namespace engine::ui
