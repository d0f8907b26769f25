/*
 * Paints the small plants and stones by gathering shapes on the canvas and filling them, from the
 * back to the front. Sizes, shapes and colours are drawn from the caller's dice as the painting
 * goes on, so adding, dropping or reordering a draw changes the looks of whatever is painted with
 * the same dice afterwards.
 */
#include "cards/paint/plants.h"

namespace Tessavon {
namespace {

constexpr Rgba groundShadow = rgb(0x4A5A20, 0.25F);

} // namespace

void paintTuft(Canvas& canvas, Vec2 root, Dice& dice) {
    constexpr std::array greens{rgb(0x7F9A3C), rgb(0x8DA342), rgb(0x739139), rgb(0xDDD98A)};
    const float height = dice.between(0.034F, 0.056F);
    const int blades = 3 + dice.below(3);
    for (int index = 0; index < blades; ++index) {
        // Runs evenly from -1 to 1, with three blades at -1, 0 and 1. At least three blades keep
        // the divisor above zero.
        const float fan = 2 * static_cast<float>(index) / static_cast<float>(blades - 1) - 1;
        // The square lowers the outer tips: they reach 0.45 to 0.7 of the height, a middle one
        // 0.85 to 1.1.
        const Vec2 tip =
            Vec2(0.7F * fan + dice.within(0.12F), dice.between(0.85F, 1.1F) - 0.4F * fan * fan) * height;
        canvas.blade(root + Vec2(0.2F * fan * height, 0), root + tip, 0.01F);
    }
    canvas.fill(greens.at(dice.below(greens.size())));
}

void paintFlowers(Canvas& canvas, Vec2 centre, Dice& dice) {
    constexpr std::array petals{rgb(0xFFFBEA), rgb(0xFFFBEA), rgb(0xFBE06A), rgb(0xF3B9B0)};
    const Polyline heads = ring(centre, {0.027F, 0.018F}, 3 + dice.below(2), 0.45F, dice);
    for (const Vec2 head : heads)
        canvas.blade(head - Vec2(dice.within(0.005F), 0.018F), head, 0.005F);
    canvas.fill(rgb(0x7F9A3C));
    for (const Vec2 head : heads)
        canvas.scallops(ring(head, Vec2(0.0062F), 5, 0, dice), 0.8F);
    canvas.fill(petals.at(dice.below(petals.size())));
    for (const Vec2 head : heads)
        canvas.disc(head, 0.0028F);
    canvas.fill(rgb(0xD9962B));
}

void paintStone(Canvas& canvas, Vec2 centre, float radius, Dice& dice) {
    const Vec2 radii = Vec2(1, 0.74F) * radius;
    // `looks` is taken by value, so each face rolls the same numbers and the three outlines match
    // in shape.
    const auto face = [&](Vec2 shift, float scale, Dice looks) -> Canvas& {
        return canvas.blob(ring(centre + shift * radius, radii * scale, 6, 0.16F, looks));
    };
    const Dice looks(dice.seed());
    canvas.oval(centre + Vec2(0.3F, -0.4F) * radius, radii).fill(groundShadow);
    // Dividing by the radius makes the rim equally wide on all stones: for radius 0.02 the scale
    // is 1.25, which adds 0.005 across.
    face({}, 1 + 0.005F / radius, looks).fill(rgb(0x5E5A48));
    face({}, 1, looks).fill(rgb(0x9C9884));
    face({-0.14F, 0.17F}, 0.68F, looks).fill(rgb(0xCBC6AE));
}

void paintReeds(Canvas& canvas, Vec2 root, Dice& dice) {
    Polyline heads;
    for (const float fan : {-1.F, -0.45F, 0.1F, 0.55F, 1.F}) {
        const Vec2 tip = root + Vec2(0.028F * fan, dice.between(0.05F, 0.066F) - 0.025F * fan * fan);
        canvas.blade(root + Vec2(0.011F * fan, 0), tip, 0.008F);
        // Just the stalks at -0.45 and 0.1 bear heads.
        if (std::abs(fan) < 0.5F) heads.push_back(tip);
    }
    canvas.fill(rgb(0x4B7A35));
    for (const Vec2 head : heads)
        canvas.oval(head - Vec2(0, 0.006F), {0.0042F, 0.011F});
    canvas.fill(rgb(0x70431F));
}

void paintLily(Canvas& canvas, Vec2 centre, bool blooms, Dice& dice) {
    const Vec2 radii = Vec2(1, 0.72F) * (blooms ? 0.034F : dice.between(0.02F, 0.026F));
    const float notch = dice.between(0, 1);
    Polyline pad{centre};
    // Steps 1 to 15 leave out step 0, so the outline returns to the centre across a gap of an
    // eighth of a turn.
    for (int step = 1; step < 16; ++step)
        pad.push_back(centre + direction(notch + static_cast<float>(step) / 16) * radii);
    canvas.oval(centre + Vec2(0.002F, -0.005F), radii * 1.05F).fill(rgb(0x1F5F86, 0.45F));
    canvas.polygon(pad).fill(rgb(0x6DB355));
    if (!blooms) return;
    const Vec2 heart = centre + Vec2(0, 0.007F);
    canvas.scallops(ring(heart, {0.012F, 0.009F}, 6, 0, dice), 0.9F).fill(rgb(0xFFE9EE));
    canvas.disc(heart, 0.005F).fill(rgb(0xF5C038));
}

} // namespace Tessavon
