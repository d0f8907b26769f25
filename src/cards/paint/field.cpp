#include "cards/paint/ground.h"
#include "cards/paint/plants.h"

#include <algorithm>

namespace Tessavon {
namespace {

constexpr std::array washes{rgb(0xEAD57E, 0.36F), rgb(0x97B352, 0.27F), rgb(0xDCC577, 0.3F),
                            rgb(0xA9B858, 0.26F)};
constexpr std::uint32_t borderSeed = 20'411;

/// Keeps to the ground of one field. The fields of a card overlap a little, under its rivers and forests.
void clipToField(Canvas& canvas, const Ground& ground, int piece) {
    const auto& plots = ground.unturnedPlots();
    const auto isOfField = [piece](const Plot& plot) { return plot.field == piece; };
    for (auto row = plots.begin(); row != plots.end(); row += Terrain::plotsPerSide) {
        const auto rowEnd = row + Terrain::plotsPerSide;
        for (auto run = std::find_if(row, rowEnd, isOfField); run != rowEnd;) {
            const auto runEnd = std::find_if_not(run, rowEnd, isOfField);
            const Vec2 first = ground.turned(run->position);
            const Vec2 last = ground.turned(std::prev(runEnd)->position);
            canvas.box(Rect{first, first}.joined({last, last}).grown(Terrain::plotSpacing));
            run = std::find_if(runEnd, rowEnd, isOfField);
        }
    }
    canvas.clip();
}

/// A thin coat of colour, as a wide brush leaves it.
void paintWash(Canvas& canvas, Vec2 centre, float width, Dice dice) {
    const Rgba color = washes.at(dice.below(washes.size()));
    canvas.blob(ring(centre, {width, width * 0.55F}, 11, 0.3F, dice)).fill(color);
}

/// The washes that cross the border: each that leaves on one side comes in on the other.
void paintBorderWashes(Canvas& canvas) {
    Dice dice(borderSeed);
    for (const float t : {-0.3F, 0.02F, 0.29F}) {
        const Dice lying(dice.seed());
        const Dice standing(dice.seed());
        const Vec2 shift = dice.point(0.04F);
        for (const float border : {-0.5F, 0.5F}) {
            paintWash(canvas, Vec2(t, border) + shift, 0.12F, lying);
            paintWash(canvas, Vec2(border, t) - shift, 0.15F, standing);
        }
    }
}

void paintWashes(Canvas& canvas, Dice& dice) {
    for (int count = 0; count < 11; ++count) {
        const float width = dice.between(0.09F, 0.22F);
        const Vec2 centre{dice.within(0.5F - 1.3F * width), dice.within(0.5F - 0.72F * width)};
        paintWash(canvas, centre, width, Dice(dice.seed()));
    }
}

/// Fine specks, as the fibres of a hand-made paper show through the paint.
void paintSpecks(Canvas& canvas, Dice& dice) {
    for (const Rgba color : {rgb(0x6F7F34, 0.16F), rgb(0xFFF4C2, 0.2F), rgb(0xA5813E, 0.13F)}) {
        for (int count = 0; count < 100; ++count) {
            const float size = dice.between(0.003F, 0.0065F);
            canvas.oval(dice.point(0.5F - size), Vec2(size * 1.5F, size));
        }
        canvas.fill(color);
    }
}

void paintGrain(Canvas& canvas, Dice& dice) {
    for (const Rgba color : {rgb(0x7E9440, 0.3F), rgb(0xF6EFAE, 0.45F)}) {
        for (int count = 0; count < 70; ++count) {
            const Vec2 root = dice.point(0.487F) - Vec2(0, 0.007F);
            canvas.blade(root, root + Vec2{dice.within(0.007F), dice.between(0.011F, 0.02F)}, 0.0055F);
        }
        canvas.fill(color);
    }
}

/// Tufts, flowers and stones, at most one in each square of a grid so that they spread evenly.
void paintGrowth(Canvas& canvas, const Ground& ground, Dice& dice) {
    constexpr int squares = 6;
    for (int square = 0; square < squares * squares; ++square) {
        const Vec2 middle = (Vec2(square % squares, square / squares) + 0.5F) / Vec2(squares) - 0.5F;
        const Vec2 place = middle + dice.point(0.065F);
        const float what = dice.between(0, 1);
        if (!ground.isOpen(place, 0.045F)) continue;
        if (what < 0.5F)
            paintTuft(canvas, place - Vec2(0, 0.02F), dice);
        else if (what < 0.62F)
            paintFlowers(canvas, place, dice);
        else if (what < 0.66F)
            paintStone(canvas, place, dice.between(0.014F, 0.024F), dice);
    }
}

} // namespace

void paintField(Canvas& canvas, const Ground& ground, int piece) {
    clipToField(canvas, ground, piece);
    canvas.box(Rect::around({}, Vec2(2))).fill(grass);
    paintBorderWashes(canvas);
    // All fields of a card paint the same meadow, and show their own part of it.
    Dice dice = ground.dice(-1);
    paintWashes(canvas, dice);
    paintSpecks(canvas, dice);
    paintGrain(canvas, dice);
    paintGrowth(canvas, ground, dice);
}

} // namespace Tessavon
