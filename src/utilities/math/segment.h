#pragma once

#include "engine/geometry.h"

namespace Utilities {

/// The stretch between two points.
template <typename Point>
struct Segment {
    Point p1;
    Point p2;
};

using Segment2 = Segment<engine::Vec2>;
using Segment3 = Segment<engine::Vec3>;

} // namespace Utilities
