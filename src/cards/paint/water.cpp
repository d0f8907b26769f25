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
    Coat{rgb(0x55ADD4), -0.02F, 0.005F},
    Coat{rgb(0x70C1E0), -0.044F, 0.007F},
};
/// A lake ends the rivers that meet in it, so its water is plainly another: green shallows round a dark deep.
constexpr std::array lakeCoats{
    Coat{rgb(0xC9F0EA, 0.6F), -0.002F, 0}, Coat{rgb(0x62C6C9), -0.009F, 0},
    Coat{rgb(0x3AA5BC), -0.032F, 0.006F},  Coat{rgb(0x2886AE), -0.066F, 0.009F},
    Coat{rgb(0x1F6E9F), -0.11F, 0.011F},
};
constexpr Rgba foam = rgb(0xEAF9FC, 0.85F);
constexpr float rippleWidth = 0.0055F;
/// A river narrows by this much towards its spring, so that it plainly rises there.
constexpr float springNarrowing = 0.044F;
constexpr float springRadius = riverHalfWidth - springNarrowing;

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
        const float narrowing = stream.hasSpring ? springNarrowing * u * std::sqrt(u) : 0;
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

/// The distance from a lake's centre to its shore, all the way round.
class Shoreline {
public:
    Shoreline(const Pond& lake, Dice dice)
        : lake_(lake), phases_{dice.between(0, 1), dice.between(0, 1), dice.between(0, 1)} {}

    /// The point at `turns` from the x axis that lies `spread` beyond the water's edge.
    Vec2 at(float turns, float spread) const {
        const float sway = 0.07F * direction(phases_.x + 2 * turns).x +
                           0.065F * direction(phases_.y + 3 * turns).x +
                           0.03F * direction(phases_.z + 5 * turns).x;
        return lake_.centre + direction(turns) * (lake_.radius + spread) * (0.98F + sway);
    }

    void paint(Canvas& canvas, const Coat& coat) const {
        constexpr int corners = 28;
        Polyline outline;
        for (int corner = 0; corner < corners; ++corner) {
            const float turns = static_cast<float>(corner) / corners;
            outline.push_back(
                at(turns, coat.spread + 0.5F * coat.roughness * direction(7 * turns + 9 * coat.spread).x));
        }
        canvas.blob(outline).fill(coat.color);
    }

private:
    Pond lake_;
    Vec3 phases_;
};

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
        canvas.stroke(foam, rippleWidth);
        const Vec2 bank = point - aside * (riverHalfWidth + 0.02F);
        if (depthInCard(bank) < 0.08F || !ground.isOpen(bank - aside * 0.05F, 0.01F)) continue;
        if (dice.chance(0.25F))
            paintStone(canvas, bank, dice.between(0.012F, 0.019F), dice);
        else if (dice.chance(0.22F))
            paintReeds(canvas, bank, dice);
    }
}

/// The rocks from which a river wells up: they close its head on three sides, and the water rings where
/// it rises.
void paintSpring(Canvas& canvas, const Stream& stream, Dice dice) {
    const Vec2 source = stream.course.back();
    const Vec2 ahead = glm::normalize(source - stream.course[stream.course.size() - 3]);
    const float heading = std::atan2(ahead.y, ahead.x) / (2 * std::numbers::pi_v<float>);
    for (const float ring : {0.6F, 1.1F})
        canvas.oval(source - ahead * 0.01F, Vec2(1, 0.75F) * springRadius * ring).stroke(foam, 0.0045F);
    for (const float turn : {-0.3F, 0.3F, -0.2F, 0.2F, -0.1F, 0.1F, 0.F})
        paintStone(canvas, source + direction(heading + turn) * (springRadius + bankWidth + 0.012F),
                   0.036F - 0.035F * std::abs(turn), dice);
}

/// Ripples on the lake, and lilies, reeds and stones along the stretches of shore between its rivers.
void adornLake(Canvas& canvas, const Ground& ground, const Shoreline& shore, Dice& dice) {
    for (const Vec2 place : ring(ground.lake->centre, Vec2(ground.lake->radius / 2), 4, 0.4F, dice))
        addRipple(canvas, place, {0.03F, 0});
    canvas.stroke(foam, rippleWidth);
    constexpr int stations = 9;
    const float first = dice.between(0, 1);
    for (int station = 0; station < stations; ++station) {
        const float turns = first + static_cast<float>(station) / stations;
        if (!ground.isOpen(ground.lake->centre + direction(turns) * (ground.lake->radius + lakeOverhang),
                           0.02F))
            continue;
        if (station % 3 == 0) {
            paintLily(canvas, shore.at(turns + 0.045F, -0.04F), false, dice);
            paintLily(canvas, shore.at(turns, -0.05F), true, dice);
        } else if (station % 3 == 1) {
            paintReeds(canvas, shore.at(turns, 0), dice);
        } else {
            paintStone(canvas, shore.at(turns, 0.018F), 0.019F, dice);
        }
    }
}

/// Paints the streams that `belongs` accepts coat by coat, so that they flow into each other and the lake.
template <class Belongs>
void paintWaters(Canvas& canvas, const Ground& ground, Belongs belongs, const Shoreline* lake) {
    const auto eachStream = [&](auto paint) {
        for (int index = 0; index < std::ssize(ground.streams); ++index)
            if (belongs(ground.streams[index])) paint(ground.streams[index], ground.dice(20 + index));
    };
    for (const Coat& coat : coats) {
        eachStream([&](const Stream& stream, Dice dice) { coatStream(canvas, stream, coat, dice); });
        if (lake) lake->paint(canvas, coat);
    }
    eachStream([&](const Stream& stream, Dice dice) {
        adornStream(canvas, ground, stream, dice);
        if (stream.hasSpring) paintSpring(canvas, stream, dice);
    });
}

} // namespace

void paintRiver(Canvas& canvas, const Ground& ground, int piece) {
    paintWaters(
        canvas, ground, [piece](const Stream& stream) { return stream.piece == piece; }, nullptr);
}

void paintLake(Canvas& canvas, const Ground& ground) {
    const Pond& lake = *ground.lake;
    canvas.disc(lake.centre, lake.radius + lakeOverhang).clip();
    const auto endsInLake = [&lake](const Stream& stream) {
        return glm::distance(stream.course.back(), lake.centre) < lake.radius;
    };
    Dice dice = ground.dice(lake.piece);
    const Shoreline shore(lake, Dice(dice.seed()));
    paintWaters(canvas, ground, endsInLake, &shore);
    for (const Coat& coat : lakeCoats)
        shore.paint(canvas, coat);
    adornLake(canvas, ground, shore, dice);
}

} // namespace Tessavon
