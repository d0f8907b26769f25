#include "cards/contact_layout.h"
#include "cards/paint/ground.h"
#include "cards/paint/plants.h"

#include <algorithm>

namespace Tessavon {
namespace {

constexpr Rgba forestFloor = rgb(0x1F452C);
constexpr Rgba treeShadow = rgb(0x2F4A1E, 0.3F);
constexpr float leastRadius = 0.02F;
constexpr float cornerSetback = 0.075F;
constexpr float cornerBushRadius = 0.04F;
/// Where two forests of one card reach a corner, each keeps this far from the line that halves it, so that
/// a strip of grass plainly parts them.
constexpr float halfParting = 0.04F;
/// How far from the corner the parting line runs; beyond it the two forests lie far apart anyway.
constexpr float partingLength = 0.5F;
/// Where the ground between the trees stops, beyond the crowns that stand next to the parting line.
constexpr float floorParting = halfParting + 0.03F;

/// A tree that stands on a border: x is its place along it, y its distance from it.
using BorderRow = std::array<Tree, 7>;
// The smallest trees at either end stop short of the corners, so that a strip of grass parts forests that
// meet there, whether across a corner of the board or on two sides of one card.
constexpr BorderRow lyingRow{{{{-0.395F, 0.004F}, 0.032F, 1},
                              {{-0.315F, -0.016F}, 0.068F, 2},
                              {{-0.18F, 0.03F}, 0.084F, 3},
                              {{-0.025F, -0.034F}, 0.092F, 4},
                              {{0.135F, 0.024F}, 0.088F, 5},
                              {{0.295F, -0.012F}, 0.076F, 6},
                              {{0.392F, 0.002F}, 0.033F, 7}}};
constexpr BorderRow standingRow{{{{-0.393F, -0.003F}, 0.033F, 8},
                                 {{-0.305F, 0.014F}, 0.072F, 9},
                                 {{-0.165F, -0.034F}, 0.086F, 10},
                                 {{-0.01F, 0.036F}, 0.09F, 11},
                                 {{0.15F, -0.026F}, 0.086F, 12},
                                 {{0.3F, 0.012F}, 0.072F, 13},
                                 {{0.395F, -0.004F}, 0.032F, 14}}};

Vec2 cornerBushAt(Vec2 corner) {
    return corner * (1 - 2 * cornerBushRadius);
}

/// The line that halves a corner where this forest meets another of the same card, seen from this one.
struct Parting {
    Vec2 corner;
    Vec2 inwards; ///< Along the line, towards the card's centre.
    Vec2 across;  ///< Away from the line, towards this forest.

    /// How far `point` lies on this forest's side of the line; far along it, nothing needs parting.
    float clearance(Vec2 point) const {
        if (glm::dot(point - corner, inwards) > partingLength) return 1;
        return glm::dot(point - corner, across);
    }
};

std::vector<Parting> partingsOf(const Ground& ground, const Woods& woods) {
    const auto ownerOf = [&ground](int side) {
        for (const Woods& other : ground.woods)
            if (std::ranges::count(other.sides, side) > 0) return other.piece;
        return -1;
    };
    std::vector<Parting> partings;
    for (const int side : woods.sides)
        for (const int step : {1, sideCount - 1}) {
            const int owner = ownerOf((side + step) % sideCount);
            if (owner < 0 || owner == woods.piece) continue;
            const Vec2 corner = sidePoint(side, step == 1 ? 0.5F : -0.5F);
            const Vec2 inwards = -glm::normalize(corner);
            Vec2 across(-inwards.y, inwards.x);
            if (glm::dot(sidePoint(side, 0) - corner, across) < 0) across = -across;
            partings.push_back({corner, inwards, across});
        }
    return partings;
}

/// Finds the places of the trees of one forest.
class Planter {
public:
    Planter(const Woods& woods, std::vector<Parting> partings, Dice dice)
        : woods_(woods), partings_(std::move(partings)), dice_(dice) {
        for (const int side : woods.sides)
            plantBorder(side);
        for (const Polyline& edge : woods.edges)
            plantEdge(edge);
        for (const float radius : {0.092F, 0.075F, 0.055F, 0.036F})
            fillGaps(radius);
        std::stable_sort(trees_.begin(), trees_.end(), [](const Tree& a, const Tree& b) {
            return a.centre.y - a.radius > b.centre.y - b.radius;
        });
    }

    /// From the back to the front.
    const std::vector<Tree>& trees() const { return trees_; }

private:
    void plantBorder(int side) {
        const bool isLying = side % 2 == 0;
        const float border = side < 2 ? 0.5F : -0.5F;
        for (const Tree& tree : isLying ? lyingRow : standingRow) {
            const Vec2 place = tree.centre + Vec2(0, border);
            trees_.push_back({isLying ? place : Vec2(place.y, place.x), tree.radius, Dice(tree.seed).seed()});
        }
        if (std::ranges::count(woods_.sides, (side + 1) % sideCount) > 0)
            trees_.push_back({cornerBushAt(sidePoint(side, 0.5F)), cornerBushRadius * 0.94F, dice_.seed()});
    }

    void plantEdge(const Polyline& edge) {
        constexpr int stepsPerSegment = 4;
        for (std::size_t end = 1; end < edge.size(); ++end)
            for (int step = 0; step < stepsPerSegment; ++step) {
                const Vec2 point = edge[end - 1] +
                                   (edge[end] - edge[end - 1]) * (static_cast<float>(step) / stepsPerSegment);
                const float radius = std::min(dice_.between(0.058F, 0.084F), depthInCard(point) * 0.6F);
                tryTree(point - leftOf(edge[end - 1], edge[end]) * radius * dice_.between(0.3F, 0.6F),
                        radius);
            }
    }

    void fillGaps(float radius) {
        constexpr int tries = 220;
        for (int count = 0; count < tries; ++count) {
            const float size = radius * dice_.between(0.92F, 1.08F);
            const Vec2 place = dice_.point(0.5F - size * treeReach);
            if (hasRoom(place, size) && woods_.depthAt(place) > size * 0.8F) tryTree(place, size);
        }
    }

    bool hasRoom(Vec2 place, float radius) const {
        return std::none_of(trees_.begin(), trees_.end(), [&](const Tree& tree) {
            return glm::distance(tree.centre, place) < (tree.radius + radius) * 0.68F;
        });
    }

    bool keepsParted(Vec2 place, float radius) const {
        return std::ranges::all_of(partings_, [&](const Parting& parting) {
            return parting.clearance(place) >= halfParting + radius * treeReach;
        });
    }

    void tryTree(Vec2 place, float radius) {
        if (radius >= leastRadius && depthInCard(place) >= radius * treeReach && hasRoom(place, radius) &&
            keepsParted(place, radius))
            trees_.push_back({place, radius, dice_.seed()});
    }

    const Woods& woods_;
    std::vector<Parting> partings_;
    Dice dice_;
    std::vector<Tree> trees_;
};

/// The dark ground between the trees. It draws back from the edges, where the trunks stand in the grass,
/// and from all corners, since the card across a corner may have no forest.
Polyline floorOf(const Woods& woods) {
    const Polyline& region = woods.region;
    Polyline floor;
    for (std::size_t index = 0; index < region.size(); ++index) {
        const Vec2 point = region[index];
        const Vec2 before = region[(index + region.size() - 1) % region.size()];
        const Vec2 after = region[(index + 1) % region.size()];
        if (!isOnBorder(point)) {
            floor.push_back(point - leftOf(before, after) * std::min(0.04F, 0.5F * depthInCard(point)));
            continue;
        }
        if (isOnBorder(before)) floor.push_back(point + (before - point) * cornerSetback);
        if (isOnBorder(before) && isOnBorder(after)) floor.push_back(cornerBushAt(point));
        if (isOnBorder(after)) floor.push_back(point + (after - point) * cornerSetback);
    }
    return floor;
}

/// The part of `polygon` that keeps `clearance` from `parting`; its corners stay on the edges of `polygon`.
Polyline clipped(const Polyline& polygon, const Parting& parting, float clearance) {
    const auto beyond = [&](Vec2 point) { return parting.clearance(point) - clearance; };
    Polyline kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2& from = polygon[index];
        const Vec2& to = polygon[(index + 1) % polygon.size()];
        if (beyond(from) >= 0) kept.push_back(from);
        if ((beyond(from) >= 0) != (beyond(to) >= 0))
            kept.push_back(from + (to - from) * (beyond(from) / (beyond(from) - beyond(to))));
    }
    return kept;
}

} // namespace

void paintForest(Canvas& canvas, const Ground& ground, int piece) {
    const auto isOfPiece = [piece](const Woods& woods) { return woods.piece == piece; };
    const Woods& woods = *std::find_if(ground.woods.begin(), ground.woods.end(), isOfPiece);
    const std::vector<Parting> partings = partingsOf(ground, woods);
    const Planter planter(woods, partings, ground.dice(piece));
    // A card that is all forest has no field to show in its corners.
    if (woods.edges.empty()) canvas.polygon(woods.region).fill(grass);
    for (const Tree& tree : planter.trees())
        canvas.oval(tree.centre + Vec2(0.25F, -0.62F) * tree.radius, Vec2(1.05F, 0.72F) * tree.radius);
    canvas.fill(treeShadow);
    Polyline floor = floorOf(woods);
    for (const Parting& parting : partings)
        floor = clipped(floor, parting, floorParting);
    if (!floor.empty()) canvas.polygon(floor).fill(forestFloor);
    for (const Tree& tree : planter.trees())
        paintTree(canvas, tree);
}

} // namespace Tessavon
