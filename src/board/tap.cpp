/*
 * Turns the first finger or the mouse into taps, remembering across frames whether the last press
 * began inside the square.
 */
#include "board/tap.h"

#include "engine/input.h"
#include "state/base.h"

#include <cmath>
#include <limits>

namespace Tessavon {
namespace {

/// The first finger or, with none down, the mouse.
struct Pointer {
    Vec2 pixel;
    bool pressed;
    bool released;
};

Pointer readPointer() {
    const engine::Input& input = engine::input();
    if (input.touches().empty()) return {input.mousePosition(), input.mouseDown(), input.mouseUp()};
    const engine::Touch& finger = input.touches().front();
    return {finger.position, finger.phase == engine::TouchPhase::Began,
            finger.phase == engine::TouchPhase::Ended};
}

} // namespace

std::optional<Vec3> Tap::within(Vec2 centre, float reach) {
    if (Base.PauseGame || Base.EditCamera != CameraGesture::Idle) {
        // Without this, a press before a pause and a release after it would count as a tap.
        cancel();
        return std::nullopt;
    }
    const Pointer pointer = readPointer();
    const Vec3 point = Base.ScreenPosition({pointer.pixel, 0});
    const bool inside = std::abs(point.x - centre.x) < reach && std::abs(point.y - centre.y) < reach;
    if (pointer.pressed) pressed_ = inside;
    // The exchange stands before the test of `inside`, so a release outside uses up the press too.
    if (pointer.released && std::exchange(pressed_, false) && inside) return point;
    return std::nullopt;
}

std::optional<Vec3> Tap::anywhere() {
    // An infinite reach lets every finite point pass, whatever the centre.
    return within({}, std::numeric_limits<float>::infinity());
}

} // namespace Tessavon
