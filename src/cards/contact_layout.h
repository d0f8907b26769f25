#pragma once

#include "cards/card_template.h"

#include <span>
#include <utility>

// Where the colliders of cards and free cells meet: layers, stretches of border and side markers.

namespace Tessavon {

namespace Layer {
inline constexpr int mainMarker = 8;
inline constexpr int inert = 9; ///< Contacts no longer matter.
inline constexpr int forest = 10;
inline constexpr int river = 11;
inline constexpr int field = 12;
inline constexpr int hutArea = 13;
inline constexpr int hunter = 15;
inline constexpr int hut = 16;
inline constexpr int subMarker = 19;
inline constexpr int laidFeature = 21;
} // namespace Layer

/// The pairs of layers between which contacts arise, each pair once.
std::span<const std::pair<int, int>> meetingLayers();

/// The layer of a forest, river, field or hut-area piece.
constexpr int layerOf(AreaKind kind) {
    return Layer::inert + static_cast<int>(kind);
}

/// The kind of the pieces on `layer`; `AreaKind::None` for any other layer.
constexpr AreaKind areaKindOf(int layer) {
    const bool isArea = layer >= Layer::forest && layer <= Layer::hutArea;
    return isArea ? static_cast<AreaKind>(layer - Layer::inert) : AreaKind::None;
}

/// The radius of a hunter's or a hut's circle collider.
inline constexpr float figureRadius = 0.06F;

/// The width of a figure's picture for which the spots are spaced.
inline constexpr float figureWidth = 0.32F;

/// The point of `side` at `t` (-0.5 to 0.5, clockwise), `depth` inside the border.
Vec2 sidePoint(int side, float t, float depth = 0);

/// A range of t along a side.
struct Stretch {
    float from = 0;
    float to = 0;
};

/// Where the outline of a piece of `kind` lies on the border of a side of which it has `part`.
Stretch borderStretch(AreaKind kind, SidePart part);

/// A free cell's marker, measured from the centre of the cell.
struct MarkerShape {
    std::string name; ///< Begins with the digit of its side.
    int layer = 0;
    std::vector<Vec2> outline;
};

struct SideMarkerShapes {
    MarkerShape main;
    std::array<MarkerShape, 3> subs; ///< The half nearer the previous side, the other half, the middle.
};

/// The markers of a free cell's `side`.
const SideMarkerShapes& sideMarkerShapes(int side);

} // namespace Tessavon
