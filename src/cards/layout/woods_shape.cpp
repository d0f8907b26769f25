#include "cards/contact_layout.h"
#include "cards/layout/landscape.h"

#include <algorithm>
#include <cmath>

namespace Tessavon {
namespace {

constexpr int edgeSegments = 14;

/// How an edge departs from the straight line between its corners.
struct Bow {
    float height = 0;    ///< In the middle; positive if the forest bulges, negative for a bay.
    bool isSlim = false; ///< Keeps close to its side near the corners, to stay clear of another forest.
    float wobble = 0.03F;
};

bool isForest(const CardMeaning& card, int side) {
    return card.sideKind(side % sideCount) == AreaKind::Forest;
}

/// The edge of a forest that has only `side`.
Bow capBow(const CardMeaning& card, int side) {
    const bool hasWater = card.count(AreaKind::River) > 0;
    if (isForest(card, side + 1) || isForest(card, side + 3)) return {0.25F, true, 0.012F};
    if (isForest(card, side + 2)) return {hasWater ? 0.23F : 0.28F, false, 0.015F};
    // The field must plainly pass between the trees and a lake.
    if (card.lakePiece() >= 0) return {0.22F, false, 0.012F};
    return {hasWater ? 0.27F : 0.33F};
}

/// The edge around a `side` that has the same forest on both hands.
Bow bayBow(const CardMeaning& card, const Woods& woods, int side) {
    if (card.sideKind(side) == AreaKind::River) return {-0.44F, false, 0.012F};
    if (woods.sides.size() == 3) return {-0.4F, false, 0.012F};
    return {card.count(AreaKind::River) > 0 ? -0.27F : -0.31F};
}

/// The edge that follows `side` clockwise and passes `skipped` sides of other pieces.
Bow bowAfter(const CardMeaning& card, const Woods& woods, int side, int skipped) {
    if (skipped == 3) return capBow(card, side);
    if (skipped == 1) return bayBow(card, woods, (side + 1) % sideCount);
    if (card.count(AreaKind::Forest) > 1) return {-0.12F, false, 0.012F};
    if (card.lakePiece() >= 0) return {-0.15F, false, 0.012F};
    return card.count(AreaKind::River) > 0 ? Bow{-0.11F} : Bow{0.08F, false, 0.05F};
}

Polyline edgeBetween(Vec2 from, Vec2 to, Bow bow, Dice& dice) {
    const float lean = dice.within(2 * bow.wobble);
    const float ripple = dice.within(bow.wobble);
    Polyline edge;
    for (int step = 0; step <= edgeSegments; ++step) {
        const float u = static_cast<float>(step) / edgeSegments;
        const float rise = arch(u);
        const float wobble = rise * rise * (lean * (4 * u - 2) + ripple * (5 - 6 * rise));
        const float height = bow.height * (bow.isSlim ? rise * std::sqrt(rise) : rise);
        edge.push_back(from + (to - from) * u + leftOf(from, to) * (height + wobble));
    }
    return edge;
}

Woods woodsOf(const CardMeaning& card, int piece, Dice& dice) {
    Woods woods{piece};
    for (const Reach reach : card.pieces[piece].reaches)
        woods.sides.push_back(reach.side);
    for (std::size_t index = 0; index < woods.sides.size(); ++index) {
        const int side = woods.sides[index];
        const int next = woods.sides[(index + 1) % woods.sides.size()];
        const int skipped = (next - side - 1 + sideCount) % sideCount;
        woods.region.push_back(sidePoint(side, -0.5F));
        if (skipped == 0) continue;
        const Polyline& edge = woods.edges.emplace_back(edgeBetween(
            sidePoint(side, 0.5F), sidePoint(next, -0.5F), bowAfter(card, woods, side, skipped), dice));
        woods.region.insert(woods.region.end(), edge.begin(), edge.end() - 1);
    }
    return woods;
}

} // namespace

float Woods::depthAt(Vec2 point) const {
    float distance = 1;
    for (const Polyline& edge : edges)
        distance = std::min(distance, distanceTo(edge, point));
    // A point on the border counts as just inside the card.
    return encloses(region, point * 0.999F) ? distance : -distance;
}

std::vector<Woods> shapeWoods(const CardMeaning& card, Dice& dice) {
    std::vector<Woods> woods;
    for (int piece = 0; piece < std::ssize(card.pieces); ++piece)
        if (card.pieces[piece].kind == AreaKind::Forest) woods.push_back(woodsOf(card, piece, dice));
    return woods;
}

} // namespace Tessavon
