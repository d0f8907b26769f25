/*
 * Does the geometry of textured parallelograms. Points in unit fractions of a quad are mapped to
 * the screen and to the texture, so an outline computed once serves both. Comparing two draw lists
 * gives the area to repaint, built from the bounds of the quads that differ.
 */
#include "platform/media/quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float negligible = 0.01F;
constexpr float farOffScreen = 1e7F;

float toPixelBorder(float position) {
    // Edges often fall on the very middle of a pixel, where the least error would round them apart.
    constexpr float nearlyHalf = 0.4873F;
    // Positions 10.5 and 10.51 both go to 10, while 10.52 goes to 11.
    return std::floor(position + nearlyHalf);
}

int toInt(float position) {
    // Converting a float that does not fit an int is undefined, so far positions are clamped
    // first.
    return static_cast<int>(std::clamp(position, -farOffScreen, farOffScreen));
}

/// Where a clock hand that has gone `turns` round leaves the unit square.
Point handTip(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Point direction{std::sin(angle), -std::cos(angle)};
    // Stretches the direction until its longer component is 0.5, which puts the tip on the
    // square's edge: a quarter turn gives (1, 0.5).
    const float reach = 0.5F / std::max(std::abs(direction.x), std::abs(direction.y));
    return {0.5F + direction.x * reach, 0.5F + direction.y * reach};
}

} // namespace

Point Quad::at(Point unit) const {
    return {origin.x + across.x * unit.x + down.x * unit.y, origin.y + across.y * unit.x + down.y * unit.y};
}

Point Quad::texturePoint(Point unit) const {
    return {from.x + (to.x - from.x) * unit.x, from.y + (to.y - from.y) * unit.y};
}

// The second case is a quad turned by a quarter, whose across edge runs vertically.
bool Quad::upright() const {
    return std::abs(across.y) + std::abs(down.x) < negligible ||
           std::abs(across.x) + std::abs(down.y) < negligible;
}

PixelRect Quad::bounds() const {
    const float left = origin.x + std::min(across.x, 0.F) + std::min(down.x, 0.F);
    const float right = origin.x + std::max(across.x, 0.F) + std::max(down.x, 0.F);
    const float top = origin.y + std::min(across.y, 0.F) + std::min(down.y, 0.F);
    const float bottom = origin.y + std::max(across.y, 0.F) + std::max(down.y, 0.F);
    return intersection(clip, {toInt(std::floor(left)), toInt(std::floor(top)), toInt(std::ceil(right)),
                               toInt(std::ceil(bottom))});
}

std::vector<Point> Quad::outline() const {
    constexpr std::array<Point, 4> corners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    if (sweep >= 1) return {corners.begin(), corners.end()};
    std::vector<Point> fan{{0.5F, 0.5F}, {0.5F, 0}};
    // The corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. A sweep of 0.5 passes the first two, so
    // the fan is centre, top middle, top right, bottom right and, as the tip, bottom middle.
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        if ((static_cast<float>(corner) + 0.5F) / 4 < sweep) fan.push_back(corners[corner]);
    fan.push_back(handTip(sweep));
    return fan;
}

void Quad::snapToPixels() {
    if (!upright()) return;
    // Taken before the origin moves. Rounding both corners, not the lengths, makes quads that
    // share an edge round it alike.
    const Point far = at({1, 1});
    const bool turned = std::abs(across.x) < std::abs(across.y);
    origin = {toPixelBorder(origin.x), toPixelBorder(origin.y)};
    const Point wide{toPixelBorder(far.x) - origin.x, 0};
    const Point high{0, toPixelBorder(far.y) - origin.y};
    across = turned ? high : wide;
    down = turned ? wide : high;
}

PixelRect changedArea(const DrawList& before, const DrawList& after) {
    auto [old, fresh] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    // The search from the back stops where the one from the front ended, so no quad is matched
    // twice. From A B C to A X B C, only X is left.
    const auto [oldEnd, freshEnd] = std::mismatch(before.rbegin(), std::make_reverse_iterator(old),
                                                  after.rbegin(), std::make_reverse_iterator(fresh));
    PixelRect area;
    // A changed quad counts with its old and its new bounds, since the place it left must be
    // repainted too.
    for (; old != oldEnd.base() && fresh != freshEnd.base(); ++old, ++fresh)
        if (*old != *fresh) area = enclosing(area, enclosing(old->bounds(), fresh->bounds()));
    for (; old != oldEnd.base(); ++old)
        area = enclosing(area, old->bounds());
    for (; fresh != freshEnd.base(); ++fresh)
        area = enclosing(area, fresh->bounds());
    return area;
}

} // namespace platform
