#include "engine/camera.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "state/base.h"

#include <glm/common.hpp>

#include <cmath>

namespace Tessavon {
namespace {

/// A pointer that moves further than this, in cells, pans and no longer taps.
constexpr float tapTolerance = 0.2F;
// How far from the placed cards the camera can be dragged, and how far it may then stay.
constexpr Vec2 dragMargin{2.5F, 1.5F};
constexpr Vec2 restMargin{2, 1};
/// The share of its size by which a notch of the wheel away from the player enlarges the view; a notch
/// towards the player undoes it. A share rather than a fixed amount makes each notch look alike however far
/// the view is zoomed, and brings the whole of a large board within a few dozen notches of the closest view.
constexpr float growthPerNotch = 0.09F;

/// The point nearest to `point` that is at most `margin` outside the box of the placed cards.
Vec2 nearCards(Vec2 point, Vec2 margin) {
    return glm::clamp(point, Vec2(Base.Xmin, Base.Ymin) - margin, Vec2(Base.Xmax, Base.Ymax) + margin);
}

/// In camera sizes per second and with the sign of `overshoot`: 1 near the limit, then quickly up to 3.
float pullSpeed(float overshoot) {
    return glm::sign(overshoot) * std::clamp(std::pow(overshoot, 4.0F), 1.0F, 3.0F);
}

Vec2 boardPoint(Vec2 pixel) {
    return Base.ScreenPosition({pixel, 0});
}

bool beyondTap(Vec2 fromPixel, Vec2 toPixel) {
    return BaseState::Distance({boardPoint(fromPixel), 0}, {boardPoint(toPixel), 0}) > tapTolerance;
}

bool resting(const engine::Touch& finger) {
    return finger.phase == engine::TouchPhase::Moved || finger.phase == engine::TouchPhase::Stationary;
}

bool canPinch(const std::vector<engine::Touch>& fingers) {
    return fingers.size() >= 2 && resting(fingers[0]) && resting(fingers[1]);
}

Vec2 middleOf(const std::vector<engine::Touch>& fingers) {
    return (fingers[0].position + fingers[1].position) / 2.0F;
}

/// In cells, for a camera of that size.
Vec2 fromCentre(Vec2 pixel, float size) {
    return Base.ScreenPositionScale({pixel, 0}, size);
}

Array<Vec2, 2> fromCentre(const std::vector<engine::Touch>& fingers, float size) {
    return {fromCentre(fingers[0].position, size), fromCentre(fingers[1].position, size)};
}

float spanOf(const Array<Vec2, 2>& fingers) {
    return BaseState::Distance({fingers[0], 0}, {fingers[1], 0});
}

} // namespace

void ControlCamera::readGestures() {
    const engine::Input& input = engine::input();
    const Touches& fingers = input.touches();
    const bool multytouch = input.touchUsedLast() && input.wheel() == 0;
    if (Base.EditCamera == CameraGesture::Glide) {
        pressedAt_.reset();
        if (fingers.empty()) Base.EditCamera = CameraGesture::Idle;
    } else if (!fingers.empty()) {
        followFingers(fingers);
    } else if (multytouch) {
        Base.EditCamera = CameraGesture::Idle;
        pullBack();
    } else {
        followMouse();
    }
}

// The board follows the mouse from the first pixel on, so only the screen shows how far a drag has come.
void ControlCamera::followMouse() {
    const engine::Input& input = engine::input();
    const Vec2 pixel = input.mousePosition();
    if (input.mouseDown()) {
        pressedAt_ = pixel;
        StartXY = boardPoint(pixel);
    }
    if (!input.mouseHeld() && !input.mouseUp()) pressedAt_.reset();

    if (!pressedAt_) {
        Base.EditCamera = CameraGesture::Idle;
    } else {
        if (beyondTap(*pressedAt_, pixel)) Base.EditCamera = CameraGesture::Pan;
        drag(pixel);
    }
    if (input.wheel() != 0) zoomTo(Base.MainCamera->size * std::pow(1 + growthPerNotch, input.wheel()));
}

void ControlCamera::followFingers(const Touches& fingers) {
    CameraGesture& gesture = Base.EditCamera;
    const engine::Touch& first = fingers.front();
    if (gesture == CameraGesture::Pinch) {
        if (canPinch(fingers)) return pinch(fingers);
        gesture = CameraGesture::PinchEnded;
    } else if (fingers.size() > 1) {
        if (canPinch(fingers) || gesture == CameraGesture::Pan) startPinch(fingers);
    } else if (gesture == CameraGesture::Pan) {
        drag(first.position);
    } else if (gesture == CameraGesture::Idle && beyondTap(first.rawPosition, first.position)) {
        gesture = CameraGesture::Pan;
        StartXY = boardPoint(first.position);
    }
}

void ControlCamera::startPinch(const Touches& fingers) {
    Base.EditCamera = CameraGesture::Pinch;
    orthographicSize = Base.MainCamera->size;
    StartXYScale = fromCentre(fingers, orthographicSize);
    StartXY = boardPoint(middleOf(fingers));
}

void ControlCamera::pinch(const Touches& fingers) {
    StartXY +=
        zoomTo(orthographicSize * spanOf(StartXYScale) / spanOf(fromCentre(fingers, orthographicSize)));
    drag(middleOf(fingers));
}

// At a limit the pointer slips over the board, so that it pulls again as soon as it turns back.
void ControlCamera::drag(Vec2 pixel) {
    const Vec2 offset = fromCentre(pixel, Base.MainCamera->size);
    moveTo(nearCards(StartXY - offset, dragMargin));
    StartXY = position() + offset;
}

void ControlCamera::pullBack() {
    const Vec2 overshoot = position() - nearCards(position(), restMargin);
    const Vec2 speed(pullSpeed(overshoot.x), pullSpeed(overshoot.y));
    moveTo(position() - speed * Base.MainCamera->size * engine::frameTime());
}

} // namespace Tessavon
