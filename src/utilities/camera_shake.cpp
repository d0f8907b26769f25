/*
 * Moves the object around its rest position by random offsets that shrink linearly to nothing.
 * `Shake` stores the settings and restarts the routine, which takes one step per frame.
 */
#include "utilities/camera_shake.h"

#include <glm/geometric.hpp>

namespace Utilities {

using engine::Vec3;

namespace {

Vec3 movingAxes(ShakeMode mode) {
    switch (mode) {
    case ShakeMode::OnlyX: return {1, 0, 0};
    case ShakeMode::OnlyY: return {0, 1, 0};
    case ShakeMode::OnlyZ: return {0, 0, 1};
    case ShakeMode::XY: return {1, 1, 0};
    case ShakeMode::XZ: return {1, 0, 1};
    case ShakeMode::XYZ: return {1, 1, 1};
    }
    // A value outside the enum moves no axis.
    return {0, 0, 0};
}

} // namespace

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
    // In mid-shake the object stands off its rest position, and storing that would shift it for
    // good.
    if (percentComplete == 1) originalPos = object().localPosition();
    i_Mode = mode;
    elapsed = 0;
    i_Duration = duration;
    i_Power = power;
    StartShake();
}

void CameraShake::StartShake() {
    stopRoutines();
    start(shaking());
}

engine::Routine CameraShake::shaking() {
    while (elapsed < i_Duration) {
        elapsed += engine::frameTime();
        percentComplete = std::min(elapsed / i_Duration, 1.0F);
        // With a power of 2, the offset is at most 1 at half time. The last step multiplies by 0,
        // which puts the object back exactly.
        const Vec3 offset = pointInUnitSphere() * i_Power * (1 - percentComplete);
        object().setLocalPosition(originalPos + offset * movingAxes(i_Mode));
        co_await engine::nextFrame();
    }
}

Vec3 CameraShake::pointInUnitSphere() {
    // Drawing again outside the sphere keeps the points evenly spread; about half of the draws
    // pass.
    while (true) {
        const Vec3 point{random_.between(-1, 1), random_.between(-1, 1), random_.between(-1, 1)};
        if (glm::length(point) <= 1) return point;
    }
}

} // namespace Utilities
