/*
 * Converts between world units and pixels with one scale, taken from the screen's height, so a
 * wider screen shows more of the world.
 */
#include "engine/camera.h"

#include "engine/roster.h"
#include "engine/screen.h"

namespace engine {

void Camera::onCreate() {
    Roster<Camera>::enlist(*this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    Roster<Camera>::forEachRunning([&](Camera& camera) {
        if (!first) first = &camera;
    });
    return first;
}

// `size` must not be 0. With 5, a screen 1000 pixels high has 100 pixels per unit.
float Camera::pixelsPerUnit() const {
    return screen().size().y / (2 * size);
}

Rect Camera::view() const {
    return Rect::around(object().position(), screen().size() / pixelsPerUnit());
}

Vec2 Camera::toScreen(Vec2 worldPoint) const {
    return (worldPoint - Vec2(object().position())) * pixelsPerUnit() + screen().size() / 2.0F;
}

Vec2 Camera::toWorld(Vec2 screenPoint) const {
    return (screenPoint - screen().size() / 2.0F) / pixelsPerUnit() + Vec2(object().position());
}

} // namespace engine
