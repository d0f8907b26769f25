#pragma once

#include "engine/object.h"

#include <glm/ext/quaternion_float.hpp>

// Quaternions for the engine's Euler angles, which are degrees about x, then y, then z.
namespace Utilities {

using Quaternion = glm::quat;

inline constexpr Quaternion noRotation{1, 0, 0, 0};

Quaternion rotationOf(engine::Vec3 angles);
/// Each from 0 up to but not including 360.
engine::Vec3 anglesOf(Quaternion rotation);
/// Each moved by whole turns into that range.
engine::Vec3 wrappedAngles(engine::Vec3 angles);

/// Parents hand down only their turn about z.
engine::Vec3 worldAngles(const engine::Object& object);
void setWorldAngles(engine::Object& object, engine::Vec3 angles);

} // namespace Utilities
