#pragma once

#include "cards/layout/terrain.h"
#include "cards/paint/canvas.h"

// The painters of the ground. They paint a card as it lies on the table, seen a little from the south, with
// the light from the upper left. Whatever crosses the border is the same on every card, so that neighbours
// continue each other; everything else is seeded by the terrain and stays inside.

namespace Tessavon {

inline constexpr Rgba grass = rgb(0xC7C46A);

/// A terrain after some quarter turns. All positions are the turned ones.
class Ground : public Landscape {
public:
    Ground(const Terrain& terrain, int quarterTurns);

    Vec2 turned(Vec2 point) const { return pose_.turn(point); }
    const std::vector<Plot>& unturnedPlots() const { return terrain_.plots; }
    /// Whether `point` lies in a field, at least `room` from all forests, waters and the border.
    bool isOpen(Vec2 point, float room) const;
    /// The same numbers for every picture of this ground that asks for the same `topic`.
    Dice dice(int topic) const { return Dice(Dice(seed_ + topic).seed()); }

private:
    const Terrain& terrain_;
    engine::Pose pose_;
    std::uint32_t seed_;
};

void paintField(Canvas& canvas, const Ground& ground, int piece);
void paintForest(Canvas& canvas, const Ground& ground, int piece);
void paintRiver(Canvas& canvas, const Ground& ground, int piece);
/// Paints the lake and the mouths of its rivers.
void paintLake(Canvas& canvas, const Ground& ground);

/// How far the paint of a forest, a river or a lake goes beyond its region, middle line or radius.
inline constexpr float forestOverhang = 0.09F;
inline constexpr float riverOverhang = 0.16F;
inline constexpr float lakeOverhang = 0.095F;

} // namespace Tessavon
