/*
 * Fixes where pieces and side markers lie on a card's border. Shapes are laid out for the upper
 * side and turned to the others by `sidePoint`, so the sides agree exactly.
 */
#include "cards/contact_layout.h"

namespace Tessavon {
namespace {

constexpr std::array<std::pair<int, int>, 9> layerPairs{{
    {Layer::forest, Layer::forest},
    {Layer::river, Layer::river},
    {Layer::field, Layer::field},
    {Layer::hutArea, Layer::hutArea},
    {Layer::mainMarker, Layer::forest},
    {Layer::mainMarker, Layer::river},
    {Layer::mainMarker, Layer::field},
    {Layer::subMarker, Layer::field},
    {Layer::subMarker, Layer::hutArea},
}};

/// How far a marker extends to either side of the border.
constexpr float markerDepth = 0.02F;

// Four corners, clockwise, from 0.02 outside the border to 0.02 inside it.
MarkerShape marker(int side, const char* suffix, int layer, Stretch stretch) {
    return {std::to_string(side) + suffix,
            layer,
            {sidePoint(side, stretch.from, -markerDepth), sidePoint(side, stretch.to, -markerDepth),
             sidePoint(side, stretch.to, markerDepth), sidePoint(side, stretch.from, markerDepth)}};
}

// The first two sub-markers lie within the bank stretches. The third, at 0.10 to 0.14, lies within
// a hut area's 0.15 but beyond a whole field's 0.06.
SideMarkerShapes markersOf(int side) {
    return {marker(side, "", Layer::mainMarker, {-0.03F, 0.03F}),
            {marker(side, "0", Layer::subMarker, {-0.32F, -0.24F}),
             marker(side, "1", Layer::subMarker, {0.24F, 0.32F}),
             marker(side, "2", Layer::subMarker, {0.10F, 0.14F})}};
}

} // namespace

std::span<const std::pair<int, int>> meetingLayers() {
    return layerPairs;
}

Vec2 sidePoint(int side, float t, float depth) {
    // Starts on the upper side and makes one clockwise quarter turn per side: t = 0.2 on side 1
    // goes from (0.2, 0.5) to (0.5, -0.2).
    Vec2 point(t, 0.5F - depth);
    for (int turn = 0; turn < side; ++turn)
        point = Vec2(point.y, -point.x);
    return point;
}

Stretch borderStretch(AreaKind kind, SidePart part) {
    if (part == SidePart::PreviousBank) return {-0.40F, -0.20F};
    if (part == SidePart::NextBank) return {0.20F, 0.40F};
    if (kind == AreaKind::Forest) return {-0.40F, 0.40F};
    if (kind == AreaKind::Field) return {-0.06F, 0.06F};
    // Rivers and hut areas share this stretch.
    return {-0.15F, 0.15F};
}

const SideMarkerShapes& sideMarkerShapes(int side) {
    static const std::array shapes{markersOf(0), markersOf(1), markersOf(2), markersOf(3)};
    return shapes.at(side);
}

} // namespace Tessavon
