/*
 * Rounds points to cells, tests nearness on the board and formats positions for the log.
 */
#include "board/grid.h"

#include <fmt/format.h>

#include <cmath>

namespace Tessavon {

Vec2 cellOf(Vec2 point) {
    // Halves go to the even neighbour in the default rounding mode: 0.5 gives 0 and 1.5 gives 2.
    return {std::nearbyint(point.x), std::nearbyint(point.y)};
}

bool CheckEnvironment(Vec2 ElementPos, Vec2 posF) {
    constexpr float reach = 1.5F;
    return engine::Rect{posF, posF}.grown(reach).contains(ElementPos);
}

bool isNear(Vec2 point, Vec2 feature) {
    return CheckEnvironment(point, cellOf(feature));
}

std::string positionText(Vec3 position) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

} // namespace Tessavon
