#pragma once

#include "cards/area_kind.h"
#include "engine/vocabulary.h"

#include <string>

// The geometry of the board: cells one unit wide around whole coordinates, and cards in quarter turns.

namespace Tessavon {

/// The kinds of the sides of a card or a cell: up, right, down, left.
using Sides = Array<AreaKind, sideCount>;
using SideFlags = Array<bool, sideCount>;

inline constexpr int rotationCount = 4;
/// For each number of counter-clockwise quarter turns, whether a card may lie that way.
using Rotations = SharedArray<bool, rotationCount>;

constexpr int oppositeSide(int side) {
    return (side + 2) % sideCount;
}

/// The way from a cell to its neighbour on `side`.
inline Vec3 sideOffset(int side) {
    static const Array<Vec3, sideCount> posFreeCells{{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
    return posFreeCells[side];
}

/// A card's sides as they lie after `quarterTurns`.
constexpr Sides turned(const Sides& sides, int quarterTurns) {
    Sides result;
    for (int side = 0; side < sideCount; ++side)
        result[side] = sides[(side + quarterTurns) % sideCount];
    return result;
}

/// Whether `offered` has every side that `required` asks for; `AreaKind::None` asks for nothing.
constexpr bool matches(const Sides& required, const Sides& offered) {
    for (int side = 0; side < sideCount; ++side)
        if (required[side] != AreaKind::None && required[side] != offered[side]) return false;
    return true;
}

/// The centre of the cell that holds `point`. A point on a border goes to the even coordinate.
Vec2 cellOf(Vec2 point);

/// Whether `ElementPos` lies within one and a half cells of `posF`, in x and in y.
bool CheckEnvironment(Vec2 ElementPos, Vec2 posF);

/// Whether `point` lies in the block of three by three cells around the cell of `feature`.
bool isNear(Vec2 point, Vec2 feature);

/// A position as the diagnostic log has it: "(1.00, -2.00, 0.00)".
std::string positionText(Vec3 position);

} // namespace Tessavon
