#pragma once

#include "engine/geometry.h"

#include <cmath>

namespace engine {

/// Any mix of scale, turn and shift in the plane.
struct Affine {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    /// Scales first, then turns counter-clockwise, then shifts.
    static Affine of(Vec2 shift, float degrees, Vec2 scale) {
        const Pose pose({}, degrees);
        return {shift, pose.turn({scale.x, 0}), pose.turn({0, scale.y})};
    }

    Vec2 direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 operator()(Vec2 local) const { return origin + direction(local); }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {(*this)(inner.origin), direction(inner.xAxis), direction(inner.yAxis)};
    }
    /// The point that is taken to `point`; not a number where the plane is squeezed flat.
    Vec2 reverse(Vec2 point) const {
        const Vec2 offset = point - origin;
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
    }
    /// How long a unit along each axis becomes.
    Vec2 scale() const { return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)}; }
    /// The upright rectangle around what becomes of `local`.
    Rect bounds(const Rect& local) const {
        const Vec2 across = xAxis * local.size().x;
        const Vec2 up = yAxis * local.size().y;
        return Rect::around((*this)(local.centre()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    }
};

} // namespace engine
