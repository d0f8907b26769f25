/*
 * Lays a grid of plots over a card and decides for each what is painted there and which field lies
 * beneath. `terrainOf` looks the card up by a key and builds the terrain only if it is new: woods
 * first, then waters, then a survey of each plot against both. At last the fields flood the ground
 * left open, which also proves that the card's fields fit its forests and waters.
 */
#include "cards/layout/terrain.h"

#include "cards/contact_layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Tessavon {
namespace {

constexpr int rowLength = Terrain::plotsPerSide;
constexpr int variantsPerShape = 3;

// Steps run from 0 at -0.5 to 32 at 0.5, so the centre is 16 * 33 + 16 = 544. Points beyond the
// border fall on the outermost plots.
int plotIndex(Vec2 point) {
    const auto step = [](float coordinate) {
        return std::clamp(static_cast<int>(std::lround((coordinate + 0.5F) / Terrain::plotSpacing)), 0,
                          rowLength - 1);
    };
    return step(point.y) * rowLength + step(point.x);
}

/// The plot at `position`; open ground has no piece yet.
Plot survey(const Landscape& land, Vec2 position) {
    float openRoom = 1;
    // Forests come first and win wherever they overlap water. Outside them, `openRoom` ends as the
    // distance to the nearest one.
    for (const Woods& woods : land.woods) {
        const float depth = woods.depthAt(position);
        if (depth > 0) return {position, woods.piece, -1, depth};
        openRoom = std::min(openRoom, -depth);
    }
    // Room is positive in the water and negative beside it; the greatest wins, so a plot goes to
    // the water whose edge is nearest.
    Plot water{position, -1, -1, -1};
    const auto consider = [&water](int piece, float room) {
        if (room > water.room) water = {water.position, piece, -1, room};
    };
    for (const Stream& stream : land.streams)
        consider(stream.piece, riverHalfWidth - distanceTo(stream.course, position));
    if (land.lake) {
        const float room = land.lake->radius - glm::distance(land.lake->centre, position);
        // Inside the lake the hut area takes the plot even where a river runs in.
        if (room > 0) return {position, land.lake->piece, -1, room};
        consider(land.lake->piece, room);
    }
    // Beyond the sand the ground is open: 0.2 from a river's middle line, `water.room` is 0.07 -
    // 0.2 = -0.13, which leaves 0.1 of open room. Sand stays with its water, with a room of 0 or
    // less.
    if (water.room < -bankWidth) return {position, -1, -1, std::min(openRoom, -water.room - bankWidth)};
    water.room = std::min(water.room, openRoom / 2);
    return water;
}

/// Hands the `field` of the plots in `queue` on to all the plots that can be reached over passable ones.
template <typename Passable>
void spreadFields(std::vector<Plot>& plots, std::vector<int> queue, Passable passable) {
    // The queue grows during the loop, so it is walked by index. Going breadth first, each plot
    // gets the field that is the fewest steps away. At the left and right edges `from` stands in
    // for the absent neighbour and is skipped, since it already has a field.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int column = from % rowLength;
        for (const int to : {column > 0 ? from - 1 : from, column < rowLength - 1 ? from + 1 : from,
                             from - rowLength, from + rowLength}) {
            if (to < 0 || to >= std::ssize(plots) || plots[to].field >= 0 || !passable(plots[to])) continue;
            plots[to].field = plots[from].field;
            queue.push_back(to);
        }
    }
}

bool isOpen(const Plot& plot) {
    return plot.piece < 0;
}

/// Gives the open ground behind the first stretch of a field to that field, and finds its others there.
void claimField(std::vector<Plot>& plots, const CardMeaning& card, int piece) {
    const PieceMeaning& field = card.pieces[piece];
    // The first stretch floods all the ground it can reach, so the later ones must find `piece`
    // already there. Another owner means that two fields run together; no owner means that a
    // forest or water lies between.
    for (const Reach reach : field.reaches) {
        const Stretch stretch = borderStretch(AreaKind::Field, reach.part);
        const int index = plotIndex(sidePoint(reach.side, (stretch.from + stretch.to) / 2));
        const int owner = plots[index].field;
        if (owner == piece) continue;
        if (owner >= 0)
            throw CardMistake(
                fmt::format("nothing parts {} from {}", field.name(), card.pieces[owner].name()));
        if (reach != field.reaches.front())
            throw CardMistake(fmt::format("{} is cut off from {}", field.name(), reachName(reach)));
        plots[index].field = piece;
        spreadFields(plots, {index}, isOpen);
    }
}

void shareOutGround(std::vector<Plot>& plots, const CardMeaning& card) {
    for (int piece = 0; piece < std::ssize(card.pieces); ++piece)
        if (card.pieces[piece].kind == AreaKind::Field) claimField(plots, card, piece);
    std::vector<int> claimed;
    for (int index = 0; index < std::ssize(plots); ++index) {
        const Plot& plot = plots[index];
        if (plot.field >= 0) claimed.push_back(index);
        // Slivers in the corners are too thin for the grid to follow.
        else if (isOpen(plot) && plot.room > Terrain::plotSpacing)
            throw CardMistake("there is open ground that no field reaches");
    }
    // Now forests and waters are passable too. Starting from all claimed plots at once gives each
    // the nearest field; `piece` is filled in only afterwards, because a negative one is what
    // marks open ground.
    spreadFields(plots, std::move(claimed), [](const Plot&) { return true; });
    for (Plot& plot : plots)
        if (isOpen(plot)) plot.piece = plot.field;
}

Terrain buildTerrain(const CardMeaning& card, const std::string& key) {
    Terrain terrain;
    terrain.key = key;
    Dice dice(key);
    // Both steps draw from the same dice, and the waters are fitted to the woods, so this order
    // must stay.
    terrain.woods = shapeWoods(card, dice);
    shapeWaters(card, dice, terrain);
    terrain.plots.reserve(std::size_t{rowLength} * rowLength);
    for (int row = 0; row < rowLength; ++row)
        for (int column = 0; column < rowLength; ++column)
            terrain.plots.push_back(survey(terrain, Vec2(column, row) * Terrain::plotSpacing - 0.5F));
    shareOutGround(terrain.plots, card);
    return terrain;
}

} // namespace

const Plot& Terrain::plotAt(Vec2 point) const {
    return plots[plotIndex(point)];
}

const Terrain& terrainOf(const CardMeaning& card) {
    std::string key = fmt::format("{} {}", Dice(card.id).below(variantsPerShape), card.lakePiece());
    for (const PieceMeaning& piece : card.pieces)
        key += '|' + piece.name();
    // The key also seeds the dice, so it does not matter which card asks first. Map entries do not
    // move, which keeps the returned references valid, and a terrain that throws while being built
    // is not stored.
    static std::map<std::string, Terrain> terrains;
    const auto found = terrains.find(key);
    return found != terrains.end() ? found->second
                                   : terrains.emplace(key, buildTerrain(card, key)).first->second;
}

} // namespace Tessavon
