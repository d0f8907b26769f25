#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <algorithm>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0F; }
    bool contains(Vec2 point) const { return overlaps({point, point}); }
    bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect joined(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    /// The part that lies within `other`, which may be `empty`.
    Rect cutTo(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Rect&) const = default;
};

/// A counter-clockwise turn followed by a shift, in the plane. Quarter turns are exact.
class Pose {
public:
    Pose() = default;
    Pose(Vec2 position, float degrees);

    Vec2 position() const { return position_; }
    Vec2 turn(Vec2 point) const { return {point.x * cos_ - point.y * sin_, point.x * sin_ + point.y * cos_}; }
    /// Takes a point of the pose's own frame into the frame that the pose stands in.
    Vec2 toWorld(Vec2 point) const { return turn(point) + position_; }
    /// The reverse of `toWorld`.
    Vec2 toLocal(Vec2 point) const {
        point -= position_;
        return {point.x * cos_ + point.y * sin_, point.y * cos_ - point.x * sin_};
    }

private:
    Vec2 position_;
    float cos_ = 1;
    float sin_ = 0;
};

/// Moves `value` towards `target` by at most `step`, stopping exactly at the target.
inline float moveTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// Whether two points differ by no more than rounding can explain.
inline bool samePosition(Vec3 a, Vec3 b) {
    const Vec3 gap = a - b;
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-10F;
}

} // namespace engine
