#include "cards/layout/outline.h"

#include "cards/contact_layout.h"

#include <algorithm>

namespace Tessavon {
namespace {

/// Outlines cross a strip of this width along the border only at their own stretches. Outlines of
/// different kinds overlap further in, so the strip is where a picture's circle finds one piece alone.
constexpr float margin = 0.1F;
/// The rivers of a lake end this far from its centre, and the fields keep `lakeClearance` from it.
constexpr float lakeGap = 0.05F;
constexpr float lakeClearance = 0.1F;

/// A lake with several rivers is lit from its centre, the only place that touches them all.
bool hasSharedLake(const CardMeaning& card, const Terrain& terrain) {
    return terrain.lake && card.pieces[terrain.lake->piece].reaches.size() > 1;
}

/// The inner corner of the triangle of a forest or river that reaches one side.
Vec2 apexOf(const CardMeaning& card, const Terrain& terrain, int piece) {
    const Reach reach = card.pieces[piece].reaches.front();
    for (const Woods& woods : terrain.woods)
        if (woods.piece == piece) return woods.edges.front()[woods.edges.front().size() / 2];
    if (terrain.lake && card.pieces[terrain.lake->piece].has(reach))
        return terrain.lake->centre + sidePoint(reach.side, 0) * (2 * lakeGap);
    const auto isOfPiece = [piece](const Stream& stream) { return stream.piece == piece; };
    const Polyline& course = std::find_if(terrain.streams.begin(), terrain.streams.end(), isOfPiece)->course;
    // A triangle that leaned over its base would come too near the border.
    const float halfBase = borderStretch(AreaKind::River, SidePart::Whole).to;
    const auto isOverBase = [&](Vec2 point) { return std::abs(placeAlong(reach.side, point)) <= halfBase; };
    return *std::find_if(course.rbegin(), course.rend(), isOverBase);
}

/// The points that the outline of `piece` must cover.
Polyline pointsToCover(const CardMeaning& card, const Arrangement& arrangement, int piece) {
    Polyline points;
    const bool isHut = card.pieces[piece].kind == AreaKind::Hut;
    for (const PlacedFeature& feature : arrangement.features)
        if (feature.piece == piece || (isHut && card.sharesWater(piece, feature.piece)))
            points.push_back(feature.position);
    if (const auto spot = arrangement.spots[piece]) points.push_back(*spot);
    return points;
}

/// Appends the corners of the tightest chain from `from` to `to` that leaves no point on its left.
void appendChain(Polyline& outline, Vec2 from, Vec2 to, const Polyline& points) {
    // A point that near is reached by its circle, and is not worth a corner.
    float farthest = 0.03F;
    std::optional<Vec2> corner;
    for (const Vec2 point : points) {
        const float distance = glm::dot(point - from, leftOf(from, to));
        if (distance <= farthest) continue;
        farthest = distance;
        corner = point;
    }
    if (!corner) return;
    appendChain(outline, from, *corner, points);
    outline.push_back(*corner);
    appendChain(outline, *corner, to, points);
}

/// The corner that leads a field's edge from `from` to `to` round the centre of the lake, if it needs one.
std::optional<Vec2> detour(Vec2 from, Vec2 to, Vec2 lakeCentre) {
    const Vec2 left = leftOf(from, to);
    if (glm::dot(lakeCentre - from, left) >= lakeClearance) return std::nullopt;
    return lakeCentre - left * (1.3F * lakeClearance);
}

} // namespace

Polyline outlineOf(const CardMeaning& card, const Terrain& terrain, const Arrangement& arrangement,
                   int piece) {
    const PieceMeaning& meaning = card.pieces[piece];
    const auto start = [&meaning](Reach reach, float depth) {
        return sidePoint(reach.side, borderStretch(meaning.kind, reach.part).from, depth);
    };
    const auto end = [&meaning](Reach reach, float depth) {
        return sidePoint(reach.side, borderStretch(meaning.kind, reach.part).to, depth);
    };
    const auto& reaches = meaning.reaches;
    if (reaches.size() == 1 && (meaning.kind == AreaKind::Forest || meaning.kind == AreaKind::River))
        return {start(reaches[0], 0), end(reaches[0], 0), apexOf(card, terrain, piece)};

    const Polyline points = pointsToCover(card, arrangement, piece);
    Polyline outline;
    for (std::size_t index = 0; index < reaches.size(); ++index) {
        const Reach reach = reaches[index];
        const Vec2 from = end(reach, margin);
        const Vec2 to = start(reaches[(index + 1) % reaches.size()], margin);
        outline.insert(outline.end(), {start(reach, 0), end(reach, 0), from});
        if (glm::distance(from, to) < 0.001F) continue;
        const bool facesLake = reach.part == SidePart::PreviousBank && hasSharedLake(card, terrain);
        if (const auto corner = facesLake ? detour(from, to, terrain.lake->centre) : std::nullopt)
            outline.push_back(*corner);
        else
            appendChain(outline, from, to, points);
        outline.push_back(to);
    }
    return outline;
}

ContactCircle pictureCircle(const CardMeaning& card, const Terrain& terrain, int piece) {
    const PieceMeaning& meaning = card.pieces[piece];
    if (hasSharedLake(card, terrain) && piece == terrain.lake->piece) return {terrain.lake->centre, lakeGap};
    const Reach reach = meaning.reaches.front();
    const Stretch stretch = borderStretch(meaning.kind, reach.part);
    return {sidePoint(reach.side, (stretch.from + stretch.to) / 2, margin / 2), 0.01F};
}

float contactRadius(const Terrain& terrain, const PlacedFeature& feature) {
    const bool isLakeFish =
        feature.tag == FeatureTag::Fish && terrain.lake && feature.piece == terrain.lake->piece;
    if (isLakeFish) return glm::distance(feature.position, terrain.lake->centre) + lakeGap;
    return feature.tag == FeatureTag::Stonhang ? 0.05F : 0.08F;
}

} // namespace Tessavon
