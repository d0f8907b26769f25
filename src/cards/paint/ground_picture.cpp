/*
 * Makes the pictures of one piece's ground, one for each rotation, and paints them on request.
 * `groundSprites` crops the piece on the unturned card, turns that box and stores a picture that
 * holds little more than its parameters; `paint` later builds a turned `Ground` and hands it to
 * the painter for the kind. The pictures stay in a static map and refer to the terrain, so the
 * terrain must outlive them.
 */
#include "cards/paint/ground_picture.h"

#include "cards/paint/ground.h"

#include <glm/common.hpp>

#include <map>

namespace Tessavon {
namespace {

// Needs at least one point. The box ends at the card's border: a point at x 0.4 with a margin of
// 0.16 reaches 0.5, not 0.56.
Rect boxAround(const Polyline& points, float margin) {
    Rect box{points.front(), points.front()};
    for (const Vec2 point : points)
        box = box.joined({point, point});
    return {glm::max(box.min - margin, -0.5F), glm::min(box.max + margin, 0.5F)};
}

/// The part of the unturned card that the picture of a piece is cropped to.
Rect extentOf(const Terrain& terrain, AreaKind kind, int piece) {
    if (kind == AreaKind::Hut) return boxAround({terrain.lake->centre}, terrain.lake->radius + lakeOverhang);
    for (const Woods& woods : terrain.woods)
        if (woods.piece == piece) return boxAround(woods.region, forestOverhang);
    Polyline points;
    for (const Stream& stream : terrain.streams)
        if (stream.piece == piece) points.insert(points.end(), stream.course.begin(), stream.course.end());
    if (kind == AreaKind::River) return boxAround(points, riverOverhang);
    for (const Plot& plot : terrain.plots)
        if (plot.field == piece) points.push_back(plot.position);
    return boxAround(points, Terrain::plotSpacing);
}

class GroundPicture final : public engine::Picture {
public:
    GroundPicture(Rect bounds, const Terrain& terrain, int quarterTurns, AreaKind kind, int piece)
        : Picture(bounds), terrain_(terrain), quarterTurns_(quarterTurns), kind_(kind), piece_(piece) {}

    platform::Bitmap paint(int width, int height) const override {
        platform::Bitmap bitmap(width, height);
        Canvas canvas(bitmap, bounds());
        const Ground ground(terrain_, quarterTurns_);
        switch (kind_) {
        case AreaKind::Forest: paintForest(canvas, ground, piece_); break;
        case AreaKind::River: paintRiver(canvas, ground, piece_); break;
        case AreaKind::Field: paintField(canvas, ground, piece_); break;
        default: paintLake(canvas, ground);
        }
        return bitmap;
    }

private:
    const Terrain& terrain_;
    int quarterTurns_;
    AreaKind kind_;
    int piece_;
};

} // namespace

// The base is a copy, so turning its lines leaves `terrain_` as it was; plots are still read from
// there, unturned.
Ground::Ground(const Terrain& terrain, int quarterTurns)
    : Landscape(terrain), terrain_(terrain), pose_(quarterTurned(quarterTurns)),
      seed_(Dice(terrain.key).seed() + 100 * quarterTurns) {
    const auto turn = [this](Polyline& line) {
        for (Vec2& point : line)
            point = turned(point);
    };
    for (Woods& forest : woods) {
        // Adding `sideCount` first keeps the remainder from going negative: after one turn, side 0
        // becomes `sideCount - 1`.
        for (int& side : forest.sides)
            side = (side + sideCount - quarterTurns) % sideCount;
        for (Polyline& edge : forest.edges)
            turn(edge);
        turn(forest.region);
    }
    for (Stream& stream : streams)
        turn(stream.course);
    if (lake) lake->centre = turned(lake->centre);
}

bool Ground::isOpen(Vec2 point, float room) const {
    // The plots are unturned, so the point is turned back for the lookup.
    const Plot& plot = terrain_.plotAt(pose_.toLocal(point));
    return plot.piece == plot.field && plot.room >= room && depthInCard(point) >= room;
}

std::array<Sprite, sideCount> groundSprites(const Terrain& terrain, AreaKind kind, int piece) {
    static std::map<std::pair<const Terrain*, int>, std::array<Sprite, sideCount>> shared;
    // `kind` is no part of the key, so a piece must come with the same kind each time.
    auto& sprites = shared[{&terrain, piece}];
    if (sprites.front()) return sprites;
    const Rect extent = extentOf(terrain, kind, piece);
    for (int turns = 0; turns < sideCount; ++turns) {
        const engine::Pose pose = quarterTurned(turns);
        // Turning can swap which corner is the lower one, so the box is built anew from both.
        const Rect bounds = boxAround({pose.turn(extent.min), pose.turn(extent.max)}, 0);
        sprites.at(turns) = std::make_shared<GroundPicture>(bounds, terrain, turns, kind, piece);
    }
    return sprites;
}

} // namespace Tessavon
