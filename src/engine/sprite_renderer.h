#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/picture.h"

#include <optional>

namespace engine {

/// Shows a picture in the world, at its object's place, while it is enabled.
class SpriteRenderer final : public Component {
public:
    explicit SpriteRenderer(Sprite picture = {}, int order = 0, Color tint = {})
        : sprite(std::move(picture)), sortingOrder(order), color(tint) {}

    Sprite sprite;
    /// Higher orders are drawn later; equal ones in the order they came alive.
    int sortingOrder;
    /// Multiplies the picture.
    Color color;
    /// When set, the picture is repeated to fill a rectangle of this size around the object.
    std::optional<Vec2> tiledSize;

private:
    void onCreate() override;
};

} // namespace engine
