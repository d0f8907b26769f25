/*
 * Cuts a closed path into triangles by ear clipping when an outline is made. `EarClipper` holds a
 * ring of point indices, turned counter-clockwise, and removes one corner at a time until two are
 * left. The triangles are indices, so copies of an outline can share them while their points move.
 */
#include "engine/contacts/outline.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

/// Positive when the way from `a` over `b` to `c` bends left.
float bend(Vec2 a, Vec2 b, Vec2 c) {
    // For (0, 0), (1, 0), (1, 1) this gives 1 * 1 - 0 * 1 = 1, a left bend; it is twice the
    // triangle's signed area.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The corners of a path that are still to be cut off, counter-clockwise.
class EarClipper {
public:
    explicit EarClipper(const std::vector<Vec2>& points) : points_(points), ring_(points.size()) {
        std::iota(ring_.begin(), ring_.end(), 0);
        float area = 0;
        for (std::size_t i = 2; i < points.size(); ++i)
            area += bend(points[0], points[i - 1], points[i]);
        // A negative sum means a clockwise path. The ring is reversed because `isEar` takes a left
        // bend for a convex corner.
        if (area < 0) std::reverse(ring_.begin(), ring_.end());
    }

    std::vector<Outline::Triangle> cut() {
        std::vector<Outline::Triangle> triangles;
        while (ring_.size() >= 3) {
            const std::size_t corner = nextEar();
            const auto [a, b, c] = triangleAt(corner);
            // A straight corner, or one cut only to make progress, leaves the ring without giving
            // a triangle.
            if (bend(points_[a], points_[b], points_[c]) > 0) triangles.push_back({a, b, c});
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(corner));
        }
        return triangles;
    }

private:
    Outline::Triangle triangleAt(std::size_t corner) const {
        const std::size_t count = ring_.size();
        // Adding `count` before taking 1 keeps the unsigned index from wrapping below zero: corner
        // 0 of 4 gives 3, 0, 1.
        return {ring_[(corner + count - 1) % count], ring_[corner], ring_[(corner + 1) % count]};
    }

    // A path that crosses itself may have no ear; any corner will do then, so that the cutting ends.
    std::size_t nextEar() const {
        for (std::size_t corner = 0; corner < ring_.size(); ++corner)
            if (isEar(triangleAt(corner))) return corner;
        return 0;
    }

    bool isEar(const Outline::Triangle& triangle) const {
        const Vec2 a = points_[triangle[0]];
        const Vec2 b = points_[triangle[1]];
        const Vec2 c = points_[triangle[2]];
        if (const float turn = bend(a, b, c); turn <= 0) return turn == 0;
        return std::none_of(ring_.begin(), ring_.end(), [&](int index) {
            const Vec2 p = points_[index];
            // Compared by place, not by index, so a repeated point does not block an ear that has
            // a corner there.
            return p != a && p != b && p != c && bend(a, b, p) >= 0 && bend(b, c, p) >= 0 &&
                   bend(c, a, p) >= 0;
        });
    }

    const std::vector<Vec2>& points_;
    std::vector<int> ring_;
};

} // namespace

Outline::Outline(std::vector<Vec2> points) : points_(std::move(points)) {
    for (const Vec2 point : points_)
        if (!std::isfinite(point.x + point.y))
            throw std::invalid_argument("An outline's point is not finite");
    triangles_ = std::make_shared<const std::vector<Triangle>>(EarClipper(points_).cut());
}

Outline Outline::reframed(const Pose& from, const Pose& to) const {
    Outline moved = *this;
    for (Vec2& point : moved.points_)
        point = to.toLocal(from.toWorld(point));
    return moved;
}

} // namespace engine
