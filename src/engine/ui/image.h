#pragma once

#include "engine/drawing/painter.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A picture in a rectangle. Without a picture it is a plain rectangle of its colour.
class Image final : public Graphic {
public:
    enum class Fit {
        Contain, ///< As large as fits, in its own shape.
        Cover,   ///< As small as covers the rectangle, in its own shape; it reaches beyond.
        Stretch,
    };

    explicit Image(Sprite picture = {}, Color tint = {}) : sprite(std::move(picture)) { color = tint; }

    Sprite sprite;
    Fit fit = Fit::Contain;
    Fill fill;

    void draw(const Painter& painter, const Rect& area) override;
};

} // namespace engine::ui
