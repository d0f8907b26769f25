#pragma once

#include "engine/vocabulary.h"

#include <glm/geometric.hpp>

#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace Tessavon {

/// Points joined by straight lines; a polygon if the last is taken as joined to the first.
using Polyline = std::vector<Vec2>;

/// The unit vector to the left of the way from `from` to `to`.
Vec2 leftOf(Vec2 from, Vec2 to);

/// The unit vector to the left of `line` at one of its points.
Vec2 leftOf(const Polyline& line, std::size_t index);

/// The unit vector at `turns` full turns from the x axis.
Vec2 direction(float turns);

/// Turns counter-clockwise about the card's centre.
inline engine::Pose quarterTurned(int turns) {
    return {{}, 90.F * static_cast<float>(turns)};
}

/// The distance from `point` to the open `line`, which must be smooth: only the two segments at its
/// nearest corner are measured.
float distanceTo(std::span<const Vec2> line, Vec2 point);

bool encloses(std::span<const Vec2> polygon, Vec2 point);

/// How far `point` lies inside the card's border.
float depthInCard(Vec2 point);

inline bool isOnBorder(Vec2 point) {
    return depthInCard(point) < 0.001F;
}

/// The t of the point of `side` that is nearest to `point`.
float placeAlong(int side, Vec2 point);

/// Rises from 0 at `u` = 0 to 1 in the middle and falls back to 0 at `u` = 1.
inline float arch(float u) {
    return 4 * u * (1 - u);
}

/// Random numbers for the looks of a card: the same on every device, and apart from the game's source.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    explicit Dice(std::string_view seed);

    std::uint32_t seed() { return engine_() * 2654435761U; }
    float between(float low, float high);
    /// From `-limit` to `limit`.
    float within(float limit) { return between(-limit, limit); }
    int below(int count) { return static_cast<int>(between(0, 1) * static_cast<float>(count)) % count; }
    bool chance(float probability) { return between(0, 1) < probability; }
    /// A point with both coordinates within `limit`.
    Vec2 point(float limit) { return Vec2{within(limit), within(limit)}; }

private:
    std::minstd_rand engine_;
};

} // namespace Tessavon
