#include "cards/paint/ground.h"
#include "cards/paint/plants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tessavon {
namespace {

/// One coat of paint over all the water; each lies inside the one before.
struct Coat {
    Rgba color;
    float spread = 0;    ///< Beyond the water's edge.
    float roughness = 0; ///< How far its edge wanders on its own.
};

constexpr std::array coats{
    Coat{rgb(0xA5AE58), bankWidth + 0.008F, 0.009F},
    Coat{rgb(0xEBDBA2), bankWidth, 0.007F},
    Coat{rgb(0xCDB57A), 0.012F, 0.003F},
    Coat{rgb(0x2C6C92), 0.003F, 0},
    Coat{rgb(0x3F97C4), -0.003F, 0},
    Coat{rgb(0x55ADD4), -0.024F, 0.005F},
    Coat{rgb(0x70C1E0), -0.052F, 0.008F},
};
constexpr Rgba foam = rgb(0xEAF9FC, 0.85F);
constexpr float springRadius = 0.075F;

bool isOnBorder(Vec2 point) {
    return depthInCard(point) < 0.001F;
}

/// A slow swell between -1 and 1.
class Swell {
public:
    Swell(Dice& dice, float waves) : phase_(dice.between(0, 1)), waves_(waves * dice.between(0.8F, 1.2F)) {}
    float at(float u) const { return direction(phase_ + waves_ * u).x; }

private:
    float phase_;
    float waves_;
};

/// One edge of a stream's coat: the left for `hand` 1, the right for -1. It meets the border at a right
/// angle.
Polyline shore(const Stream& stream, const Coat& coat, float hand, Dice& dice) {
    const Polyline& course = stream.course;
    const float length = glm::distance(course.front(), course.back());
    const Swell bulge(dice, 2 * length);
    const Swell fray(dice, 5 * length);
    Polyline points;
    for (std::size_t index = 0; index < course.size(); ++index) {
        const Vec2 point = course[index];
        const float u = static_cast<float>(index) / static_cast<float>(course.size() - 1);
        const float freedom = std::min(1.F, depthInCard(point) / 0.12F);
        const float narrowing = stream.hasSpring ? 0.016F * u * u : 0;
        const float width = riverHalfWidth + coat.spread - narrowing +
                            freedom * (0.009F * bulge.at(u) + coat.roughness * fray.at(u));
        if (!isOnBorder(point)) {
            points.push_back(point + leftOf(course, index) * hand * width);
            continue;
        }
        const Vec2 downstream = point * (index == 0 ? -2.F : 2.F);
        const Vec2 edge = point + leftOf({}, downstream) * hand * width;
        if (index == 0) points.push_back(edge - downstream * 0.03F);
        points.push_back(edge);
        if (index > 0) points.push_back(edge + downstream * 0.03F);
    }
    return points;
}

void coatStream(Canvas& canvas, const Stream& stream, const Coat& coat, Dice dice) {
    Polyline outline = shore(stream, coat, 1, dice);
    const Polyline right = shore(stream, coat, -1, dice);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    canvas.blob(outline).fill(coat.color);
    if (isOnBorder(stream.course.back())) return;
    const float radius = (stream.hasSpring ? springRadius : riverHalfWidth) + coat.spread;
    canvas.disc(stream.course.back(), radius).fill(coat.color);
}

void coatLake(Canvas& canvas, const Pond& lake, const Coat& coat, Dice dice) {
    constexpr int corners = 24;
    const Swell bays(dice, 1);
    const float phase = dice.between(0, 1);
    // A lake is shallow farther out than a river.
    const float radius = lake.radius + coat.spread * (coat.spread < -0.01F ? 1.4F : 1);
    Polyline outline;
    for (int corner = 0; corner < corners; ++corner) {
        const float u = static_cast<float>(corner) / corners;
        const float sway = 0.011F * direction(phase + 3 * u).x + 0.009F * direction(bays.at(0) + 2 * u).x +
                           coat.roughness * 0.7F * direction(phase + 7 * u).x;
        outline.push_back(lake.centre + direction(u) * (radius + sway));
    }
    canvas.blob(outline).fill(coat.color);
}

void addRipple(Canvas& canvas, Vec2 centre, Vec2 half) {
    const Vec2 lift = Vec2(-half.y, half.x) * 0.32F;
    canvas.arc(centre - half, centre - half / 2.F + lift, centre)
        .arc(centre, centre + half / 2.F - lift, centre + half);
}

/// Ripples on a stream, and stones and reeds on its banks.
void adornStream(Canvas& canvas, const Ground& ground, const Stream& stream, Dice dice) {
    const Polyline& course = stream.course;
    Vec2 last(9);
    float hand = dice.chance(0.5F) ? 1 : -1;
    for (std::size_t index = 0; index < course.size(); ++index) {
        const Vec2 point = course[index];
        const bool isInLake =
            ground.lake && glm::distance(point, ground.lake->centre) < ground.lake->radius + 0.05F;
        if (depthInCard(point) < 0.06F || glm::distance(point, last) < 0.11F || isInLake) continue;
        last = point;
        hand = -hand;
        const Vec2 aside = leftOf(course, index) * hand;
        addRipple(canvas, point + aside * dice.between(0.012F, 0.04F),
                  Vec2(aside.y, -aside.x) * dice.between(0.022F, 0.036F));
        canvas.stroke(foam, 0.0055F);
        const Vec2 bank = point - aside * (riverHalfWidth + 0.02F);
        if (depthInCard(bank) < 0.08F || !ground.isOpen(bank - aside * 0.05F, 0.01F)) continue;
        if (dice.chance(0.25F))
            paintStone(canvas, bank, dice.between(0.012F, 0.019F), dice);
        else if (dice.chance(0.22F))
            paintReeds(canvas, bank, dice);
    }
}

/// The rocks from which a river wells up.
void paintSpring(Canvas& canvas, const Stream& stream, Dice dice) {
    const Vec2 source = stream.course.back();
    const Vec2 ahead = glm::normalize(source - stream.course[stream.course.size() - 3]);
    const float heading = std::atan2(ahead.y, ahead.x) / (2 * std::numbers::pi_v<float>);
    canvas.oval(source, {0.03F, 0.022F}).stroke(foam, 0.005F);
    for (const float turn : {-0.23F, 0.23F, -0.12F, 0.12F, 0.F})
        paintStone(canvas, source + direction(heading + turn) * (springRadius + 0.012F),
                   0.044F - 0.09F * std::abs(turn), dice);
}

void adornLake(Canvas& canvas, const Ground& ground, Dice dice) {
    const auto& [piece, centre, radius] = *ground.lake;
    for (const Vec2 place : ring(centre, Vec2(radius * 0.5F), 4, 0.4F, dice))
        addRipple(canvas, place, {0.03F, 0});
    canvas.stroke(foam, 0.0055F);
    int plants = 0;
    for (const Vec2 way : ring({}, Vec2(1), 9, 0, dice)) {
        if (!ground.isOpen(centre + way * (radius + 0.085F), 0.02F)) continue;
        const Vec2 along(way.y, -way.x);
        if (plants % 3 == 0) {
            paintLily(canvas, centre + way * (radius - 0.045F) + along * 0.05F, false, dice);
            paintLily(canvas, centre + way * (radius - 0.05F), true, dice);
        } else if (plants % 3 == 1) {
            paintReeds(canvas, centre + way * (radius - 0.002F), dice);
        } else {
            paintStone(canvas, centre + way * (radius + 0.018F), 0.019F, dice);
        }
        ++plants;
    }
}

/// Paints the streams that `belongs` accepts coat by coat, so that they flow into each other and the lake.
template <class Belongs>
void paintWaters(Canvas& canvas, const Ground& ground, Belongs belongs, const std::optional<Pond>& lake) {
    const auto eachStream = [&](auto paint) {
        for (int index = 0; index < std::ssize(ground.streams); ++index)
            if (belongs(ground.streams[index])) paint(ground.streams[index], ground.dice(20 + index));
    };
    for (const Coat& coat : coats) {
        eachStream([&](const Stream& stream, Dice dice) { coatStream(canvas, stream, coat, dice); });
        if (lake) coatLake(canvas, *lake, coat, ground.dice(lake->piece));
    }
    eachStream([&](const Stream& stream, Dice dice) {
        adornStream(canvas, ground, stream, dice);
        if (stream.hasSpring) paintSpring(canvas, stream, dice);
    });
}

} // namespace

void paintRiver(Canvas& canvas, const Ground& ground, int piece) {
    paintWaters(
        canvas, ground, [piece](const Stream& stream) { return stream.piece == piece; }, std::nullopt);
}

void paintLake(Canvas& canvas, const Ground& ground) {
    const Pond& lake = *ground.lake;
    canvas.disc(lake.centre, lake.radius + lakeOverhang).clip();
    const auto endsInLake = [&lake](const Stream& stream) {
        return glm::distance(stream.course.back(), lake.centre) < lake.radius;
    };
    paintWaters(canvas, ground, endsInLake, lake);
    adornLake(canvas, ground, ground.dice(lake.piece));
}

} // namespace Tessavon
