/*
 * Lays out a card's lake and the middle lines of its rivers, in ground that must already have its
 * woods. `shapeWaters` sets the lake, then takes the rivers in piece order, and each is sent
 * across the card, to the hub, into a forest or to a spring. All courses are cubic curves that
 * `meander` bends with the shared dice, so a changed number or order of draws alters all later
 * ones.
 */
#include "cards/contact_layout.h"
#include "cards/layout/landscape.h"

#include <algorithm>

namespace Tessavon {
namespace {

constexpr int courseSegments = 16;

Vec2 mouth(int side, float depth = 0) {
    return sidePoint(side, 0, depth);
}

/// The four control points of a cubic curve.
using Curve = std::array<Vec2, 4>;

Vec2 pointOn(const Curve& curve, float u) {
    const float v = 1 - u;
    return curve[0] * (v * v * v) + curve[1] * (3 * v * v * u) + curve[2] * (3 * v * u * u) +
           curve[3] * (u * u * u);
}

/// Shapes the waters of one card.
class WaterShaper {
public:
    WaterShaper(const CardMeaning& card, Dice& dice, Landscape& land)
        : card_(card), dice_(dice), land_(land), isShared_(card.count(AreaKind::Hut) > 1) {
        // Each forest side pushes the hub away from itself. `mouth` lies 0.5 from the centre, so a
        // forest with one side moves it by 0.11, and one with two sides by 0.14 for each; opposite
        // sides cancel out.
        for (const Woods& woods : land.woods)
            for (const int side : woods.sides)
                hub_ -= mouth(side) * (woods.sides.size() == 2 ? 0.28F : 0.22F);
    }

    void shapeLake(int piece) {
        const bool isCramped = !land_.woods.empty() &&
                               (card_.count(AreaKind::River) > 1 || land_.woods.front().sides.size() > 1);
        land_.lake = Pond{piece, hub_, isCramped ? 0.205F : 0.24F};
    }

    void shapeRiver(int piece) {
        const auto& reaches = card_.pieces[piece].reaches;
        const int side = reaches.front().side;
        // The order of the tests matters: a river that ends in the lake may part two fields as
        // well, and must not be sent on to a forest.
        if (reaches.size() == 2)
            add(piece, through(side, reaches.back().side));
        else if (reaches.size() > 2 || card_.pieceAt(AreaKind::Hut, {side}) == card_.lakePiece())
            for (const Reach reach : reaches)
                add(piece, branch(reach.side, hub_));
        else if (partsFields(side))
            add(piece, intoForest(side));
        else
            add(piece, toSpring(side), true);
    }

private:
    void add(int piece, Polyline course, bool hasSpring = false) {
        land_.streams.push_back({piece, std::move(course), hasSpring});
    }

    /// Follows `curve`, but swings to both sides by about `swing` and is moved by `shift` in the middle.
    Polyline meander(const Curve& curve, float swing, Vec2 shift = {}) {
        const float sign = dice_.chance(0.5F) ? 1 : -1;
        // The factor `7 * u - 3.5` times the squared arch peaks at almost exactly 1 near `u` =
        // 0.72 and at -1 near 0.28, so `lean` is the real width of the swing to each side.
        const float lean = sign * swing * dice_.between(0.7F, 1.2F);
        const float drift = dice_.within(swing / 3);
        Polyline course;
        for (int step = 0; step <= courseSegments; ++step) {
            const float u = static_cast<float>(step) / courseSegments;
            const Vec2 left = leftOf(pointOn(curve, u - 0.01F), pointOn(curve, u + 0.01F));
            // The squared arch is 0 and flat at both ends, so the course keeps the curve's end
            // points and directions there: rivers still meet the border squarely and join at one
            // point. In the middle it is 1, and `shift` counts in full.
            course.push_back(pointOn(curve, u) +
                             (shift + left * (drift + lean * (7 * u - 3.5F))) * arch(u) * arch(u));
        }
        return course;
    }

    Polyline through(int from, int to) {
        const bool isAlone = land_.woods.empty() && !isShared_;
        // Opposite sides differ by 2, given that `from` is the lower one. Such a river would run
        // through the centre, so it is shifted by the hub to keep clear of the woods.
        if (to - from == 2)
            return meander({mouth(from), mouth(from, 0.33F), mouth(to, 0.33F), mouth(to)},
                           isAlone ? 0.055F : 0.025F, hub_);
        // A longer handle pulls the bend towards the centre: its middle lies about 0.09 from both
        // centre lines with 0.42, and about 0.15 with 0.28.
        const float handle = isAlone ? 0.42F : 0.28F;
        return meander({mouth(from), mouth(from, handle), mouth(to, handle), mouth(to)},
                       isAlone ? 0.025F : 0.01F);
    }

    Polyline branch(int side, Vec2 end) {
        const float length = glm::distance(mouth(side), end);
        const Vec2 handle = mouth(side, length * 0.4F);
        // The swing grows with the square of the length: 0.0175 for a branch of 0.5, but about
        // 0.004 for one of 0.25, which stays almost straight.
        return meander({mouth(side), handle, (handle + end) / 2.F, end}, length * length * 0.07F);
    }

    bool partsFields(int side) const {
        return card_.pieceAt(AreaKind::Field, {side, SidePart::PreviousBank}) !=
               card_.pieceAt(AreaKind::Field, {side, SidePart::NextBank});
    }

    /// How far one can go straight into the card from the middle of `side` before meeting trees.
    std::optional<float> distanceToWoods(int side) const {
        constexpr int steps = 40;
        // Tries depths 0.025 apart, so the result may lie up to one step inside the trees.
        for (int step = 1; step < steps; ++step) {
            const float depth = static_cast<float>(step) / steps;
            for (const Woods& woods : land_.woods)
                if (woods.depthAt(mouth(side, depth)) > 0) return depth;
        }
        return std::nullopt;
    }

    Polyline intoForest(int side) {
        // The extra 0.06 carries the end in among the trees, where the forest is painted over it.
        // If no trees lie straight ahead, the river curves round to the first side of the first
        // forest.
        if (const auto distance = distanceToWoods(side)) return branch(side, mouth(side, *distance + 0.06F));
        if (land_.woods.empty()) throw CardMistake("a river that parts two fields must lead somewhere");
        const int target = land_.woods.front().sides.front();
        return meander({mouth(side), mouth(side, 0.35F), mouth(target, 0.45F), mouth(target, 0.18F)}, 0.01F);
    }

    Polyline toSpring(int side) {
        constexpr float passage = 0.22F; // The field goes round the spring.
        // With trees at 0.6 a lone river stops at 0.6 - 0.22 = 0.38; with none ahead it gets its
        // full 0.56.
        const float length = std::min(isShared_ ? 0.28F : 0.56F, distanceToWoods(side).value_or(1) - passage);
        // The spring leans towards the hub, and a longer river may stray further.
        const float aside = placeAlong(side, hub_) + dice_.within(0.18F) * length;
        return branch(side, sidePoint(side, isShared_ ? 0 : std::clamp(aside, -0.13F, 0.13F), length));
    }

    const CardMeaning& card_;
    Dice& dice_;
    Landscape& land_;
    bool isShared_; ///< The card has separate waters.
    Vec2 hub_{};    ///< The middle of the ground that the forests leave.
};

} // namespace

void shapeWaters(const CardMeaning& card, Dice& dice, Landscape& land) {
    WaterShaper shaper(card, dice, land);
    if (card.lakePiece() >= 0) shaper.shapeLake(card.lakePiece());
    for (int piece = 0; piece < std::ssize(card.pieces); ++piece)
        if (card.pieces[piece].kind == AreaKind::River) shaper.shapeRiver(piece);
}

} // namespace Tessavon
