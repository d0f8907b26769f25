/*
 * Paints a tree as a bush, a leafy tree or a spruce, all from its own seed, so that a tree looks
 * the same whenever it is painted. The trunk comes first and the crown covers its upper part. Each
 * crown is a stack of flat shapes, from the ink outline to the lightest green, and depends on that
 * order.
 */
#include "cards/paint/plants.h"

namespace Tessavon {
namespace {

struct Foliage {
    Rgba shade;
    Rgba body;
    Rgba light;
    Rgba glint;
};

constexpr Rgba ink = rgb(0x16301F);
constexpr Rgba bark = rgb(0x6B4527);
constexpr std::array leafGreens{
    Foliage{rgb(0x27583A), rgb(0x377543), rgb(0x519349), rgb(0x7FB45A)},
    Foliage{rgb(0x235238), rgb(0x2F6B42), rgb(0x448749), rgb(0x6CA85A)},
    Foliage{rgb(0x2E5E35), rgb(0x447E3D), rgb(0x639B44), rgb(0x93BD55)},
    Foliage{rgb(0x3E5A2A), rgb(0x5E7634), rgb(0x819443), rgb(0xB2B861)},
};
constexpr Foliage needles{rgb(0x1D4839), rgb(0x2A6649), rgb(0x3F8659), rgb(0x62A56B)};
constexpr float inkWidth = 0.0065F;
constexpr float lobeBulge = 0.56F;
/// Smaller ones are bushes.
constexpr float leastTreeRadius = 0.055F;

// Scales about `centre` and then shifts; the caller's points are untouched, as `points` is a copy.
Polyline scaled(Polyline points, Vec2 centre, float scale, Vec2 shift = {}) {
    for (Vec2& point : points)
        point = centre + (point - centre) * scale + shift;
    return points;
}

void paintTrunk(Canvas& canvas, const Tree& tree) {
    const Vec2 foot = tree.centre - Vec2(0, tree.radius * 1.08F);
    const float width = tree.radius * 0.3F;
    canvas.blade(foot - Vec2(0, inkWidth * 0.7F), tree.centre, width + 2.4F * inkWidth).fill(ink);
    canvas.blade(foot, tree.centre, width).fill(bark);
}

void paintCrown(Canvas& canvas, const Tree& tree, Dice& dice) {
    const auto& [centre, radius, seed] = tree;
    const Foliage& green = leafGreens.at(dice.below(leafGreens.size()));
    const Vec2 squat = Vec2(1, 0.86F) * radius;
    const Vec2 middle = centre + Vec2(0, 0.1F * radius);
    const Vec2 toLight = Vec2(-0.55F, 0.85F) * radius;
    const Polyline rim = ring(middle, squat * 0.8F, radius < leastTreeRadius ? 6 : 8, 0.1F, dice);
    // The ink reuses the rim instead of rolling a new ring, so it follows every lobe. At radius
    // 0.065 it is scaled by 1.1.
    canvas.scallops(scaled(rim, middle, 1 + inkWidth / radius), lobeBulge).fill(ink);
    canvas.scallops(rim, lobeBulge).fill(green.shade);
    // From here on the rings shrink while they move towards the light, which leaves the darker
    // greens showing at the lower right.
    canvas.scallops(ring(middle + toLight * 0.17F, squat * 0.62F, 7, 0.12F, dice), lobeBulge)
        .fill(green.body);
    canvas.scallops(ring(middle + toLight * 0.38F, squat * 0.36F, 5, 0.2F, dice), lobeBulge)
        .fill(green.light);
    for (const Vec2 leaf : ring(middle + toLight * 0.44F, squat * 0.24F, 3, 0.3F, dice))
        canvas.oval(leaf, squat * dice.between(0.07F, 0.12F));
    canvas.fill(green.glint);
}

/// One skirt of branches of a spruce: a tip over a wavy hem.
Polyline tier(Vec2 tip, Vec2 size, float right) {
    // `down` counts downwards from the tip, hence the minus.
    const auto at = [&](float across, float down) { return tip + Vec2(across, -down) * size; };
    return {tip,
            at(-0.42F, 0.52F),
            at(-1, 0.92F),
            at(-0.55F, 0.9F),
            at(-0.42F, 1.04F),
            at(-0.12F, 0.94F),
            at(0.1F * right, 1.06F),
            at(0.35F * right, 0.93F),
            at(0.6F * right, 1.02F),
            at(0.66F * right, 0.88F),
            at(right, 0.9F),
            at(0.42F * right, 0.52F)};
}

void paintSpruce(Canvas& canvas, const Tree& tree) {
    // Tip height and half width of each skirt, in radii, from the bottom up, so that the upper
    // ones overlap the lower.
    constexpr std::array<Vec2, 3> heightsAndWidths{{{0.2F, 0.95F}, {0.65F, 0.76F}, {1.05F, 0.54F}}};
    for (const Vec2 level : heightsAndWidths) {
        const Vec2 tip = tree.centre + Vec2(0, level.x * tree.radius);
        const Vec2 size = Vec2(level.y, 0.35F + 0.7F * level.y) * tree.radius;
        // The raised tip takes back part of the added height: the hem sinks by about 0.9 ink
        // widths, 2.3 less 1.4.
        canvas.polygon(tier(tip + Vec2(0, 1.4F * inkWidth), size + Vec2(2, 2.3F) * inkWidth, 1)).fill(ink);
        canvas.polygon(tier(tip, size, 1)).fill(needles.shade);
        // `right` squeezes the right half alone: 0.4 leaves a shaded strip there, and -0.05 keeps
        // the light left of the middle.
        canvas.polygon(tier(tip, size * 0.96F, 0.4F)).fill(needles.body);
        canvas.polygon(tier(tip, size * 0.8F, -0.05F)).fill(needles.light);
    }
}

} // namespace

void paintTree(Canvas& canvas, const Tree& tree) {
    Dice dice(tree.seed);
    const bool isBush = tree.radius < leastTreeRadius;
    if (!isBush) paintTrunk(canvas, tree);
    // A bush is ruled out before the dice are rolled, so it spends no number on this choice.
    if (!isBush && dice.chance(0.2F))
        paintSpruce(canvas, tree);
    else
        paintCrown(canvas, tree, dice);
}

} // namespace Tessavon
