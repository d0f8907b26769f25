#pragma once

#include "engine/geometry.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

/// One closed path, concave or not, in either winding. It is cut into triangles once, and copies that
/// are moved keep that work, so make each outline once and copy it.
class Outline {
public:
    /// Indices into `points`.
    using Triangle = std::array<int, 3>;

    Outline() : Outline(std::vector<Vec2>{}) {}
    /// Throws `std::invalid_argument` for a point that is not finite. Fewer than three enclose nothing.
    explicit Outline(std::vector<Vec2> points);

    const std::vector<Vec2>& points() const { return points_; }
    const std::vector<Triangle>& triangles() const { return *triangles_; }

    /// The same place in the world, taken from the frame `from` into the frame `to`.
    Outline reframed(const Pose& from, const Pose& to) const;

private:
    std::vector<Vec2> points_;
    std::shared_ptr<const std::vector<Triangle>> triangles_;
};

} // namespace engine
