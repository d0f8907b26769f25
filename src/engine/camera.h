#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

/// The orthographic view of the world, centred on its object.
class Camera final : public Component {
public:
    explicit Camera(float halfHeight = 5) : size(halfHeight) {}

    /// The first running camera, or null.
    static Camera* main();

    /// Half the height of the view, in world units.
    float size;
    Color background = Color::black();

    float pixelsPerUnit() const;
    /// The part of the world that is on the screen.
    Rect view() const;
    Vec2 toScreen(Vec2 worldPoint) const;
    Vec2 toWorld(Vec2 screenPoint) const;

private:
    void onCreate() override;
};

} // namespace engine
