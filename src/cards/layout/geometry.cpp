/*
 * Measures points, lines and polygons on a card whose centre is the origin and whose borders lie
 * 0.5 from it, and draws repeatable random numbers. The measuring functions keep no state, but a
 * `Dice` moves on with each number, so the order of its calls decides what a card looks like.
 */
#include "cards/layout/geometry.h"

#include "cards/contact_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Tessavon {

Vec2 leftOf(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

Vec2 leftOf(const Polyline& line, std::size_t index) {
    return leftOf(line[index == 0 ? 0 : index - 1], line[std::min(index + 1, line.size() - 1)]);
}

Vec2 direction(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {std::cos(angle), std::sin(angle)};
}

float distanceTo(std::span<const Vec2> line, Vec2 point) {
    std::size_t nearest = 0;
    float leastSquare = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < line.size(); ++index) {
        const Vec2 gap = point - line[index];
        if (glm::dot(gap, gap) >= leastSquare) continue;
        leastSquare = glm::dot(gap, gap);
        nearest = index;
    }
    // `end` is the far corner of a segment. A nearest corner 5 in mid-line gives the segments 4 to
    // 5 and 5 to 6; the first and the last corner have only one.
    for (std::size_t end = std::max<std::size_t>(nearest, 1); end <= nearest + 1 && end < line.size();
         ++end) {
        const Vec2 along = line[end] - line[end - 1];
        const Vec2 offset = point - line[end - 1];
        const Vec2 gap =
            offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.F, 1.F);
        leastSquare = std::min(leastSquare, glm::dot(gap, gap));
    }
    return std::sqrt(leastSquare);
}

bool encloses(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // An edge counts if it crosses the point's height to its right; an odd count means inside.
        // A level edge fails the first test, so the division never meets zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

float depthInCard(Vec2 point) {
    return 0.5F - std::max(std::abs(point.x), std::abs(point.y));
}

float placeAlong(int side, Vec2 point) {
    return glm::dot(point, sidePoint(side, 1, 0.5F));
}

Dice::Dice(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    engine_.seed(sequence);
}

// `high` itself can come out; the remainder in `below` turns that case into 0.
float Dice::between(float low, float high) {
    // The standard distributions differ between libraries.
    return low + (high - low) * static_cast<float>(engine_()) / static_cast<float>(std::minstd_rand::max());
}

} // namespace Tessavon
