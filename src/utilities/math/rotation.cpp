/*
 * Converts between Euler angles and quaternions, and reads or sets an object's angles with z taken
 * in the world.
 */
#include "utilities/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace Utilities {

using engine::Vec3;

namespace {

float wrapped(float angle) {
    constexpr float fullTurn = 360;
    // `glm::mod` rounds the quotient down, so negative angles come out positive: -90 gives 270.
    const float reduced = glm::mod(angle, fullTurn);
    // An angle just below zero rounds up to a full turn.
    return reduced < fullTurn ? reduced : 0;
}

} // namespace

Quaternion rotationOf(Vec3 angles) {
    return {glm::radians(angles)};
}

Vec3 anglesOf(Quaternion rotation) {
    return wrappedAngles(glm::degrees(glm::eulerAngles(rotation)));
}

Vec3 wrappedAngles(Vec3 angles) {
    return {wrapped(angles.x), wrapped(angles.y), wrapped(angles.z)};
}

Vec3 worldAngles(const engine::Object& object) {
    return {engine::Vec2(object.localAngles()), object.angle()};
}

void setWorldAngles(engine::Object& object, Vec3 angles) {
    // `setAngle` goes last so that the world angle decides z.
    object.setLocalAngles(angles).setAngle(angles.z);
}

} // namespace Utilities
