#pragma once

#include "engine/geometry.h"

#include <glm/ext/quaternion_float.hpp>

#include <span>
#include <vector>

/// Helpers for the engine's three-component vectors. Angles are in degrees.
namespace Utilities::VectorUtils {

/// The average; the origin if there are no elements.
engine::Vec3 Midpoint(std::span<const engine::Vec3> elements);

/// The nearest multiple of `interval`, halves going to the even one; `value` itself if `interval` is 0.
float RoundToInterval(float value, float interval);
engine::Vec3 Round(engine::Vec3 v, float interval);

/// The angle of (x, y) from the x axis, from −180 up to but not including 180.
float AngleOfReference(engine::Vec3 v);
/// The angle from `second` to `first` in the xy plane, in the same range.
float AngleOfVectors(engine::Vec3 first, engine::Vec3 second);

/// Component by component.
engine::Vec3 Multiply(engine::Vec3 a, engine::Vec3 b);
engine::Vec3 Division(engine::Vec3 a, engine::Vec3 b);

/// The unit vector that points from `pointEnd` *to* `pointStart`; zero if the two are one point.
engine::Vec3 GetDirection(engine::Vec3 pointStart, engine::Vec3 pointEnd);

/// `pos` turned about z, then about y, then about x.
engine::Vec3 SetAngle(engine::Vec3 pos, engine::Vec3 angle);
/// `pos` turned *back* by `angle`, or by `angle` itself if `invert` is set. In that case a degenerate
/// quaternion throws `std::domain_error`.
engine::Vec3 SetAngle(engine::Vec3 pos, glm::quat angle, bool invert);

/// Empties `points` into a path that starts at the first and always goes on to the nearest one left.
/// Throws `std::out_of_range` if there are none.
std::vector<engine::Vec3> SortByProximity(std::vector<engine::Vec3>& points);

} // namespace Utilities::VectorUtils
