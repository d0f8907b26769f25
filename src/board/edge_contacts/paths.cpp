/*
 * Decides whether two edges parallel to an axis touch, first by the line they share and then by
 * their extent along it.
 */
#include "board/edge_contacts/paths.h"

#include <cmath>

namespace Tessavon {
namespace {

constexpr float tolerance = 0.01F;

enum Axis { X, Y };

bool shareLine(const Paths& e, const Paths& f, Axis across) {
    const auto near = [across](Vec2 a, Vec2 b) { return std::abs(a[across] - b[across]) <= tolerance; };
    return near(e.v1, e.v2) && near(e.v1, f.v1) && near(e.v2, f.v2);
}

bool reachEachOther(const Paths& e, const Paths& f, Axis along) {
    const float betweenMidpoints = std::abs((e.v1 + e.v2)[along] - (f.v1 + f.v2)[along]) / 2;
    // Two edges of length 1 whose midpoints are 1 apart meet end to end: 1 - (1 + 1) / 2 = 0.
    return betweenMidpoints - (e.length + f.length) / 2 <= tolerance;
}

} // namespace

bool Paths::touches(const Paths& other) const {
    if (shareLine(*this, other, X)) return reachEachOther(*this, other, Y);
    return shareLine(*this, other, Y) && reachEachOther(*this, other, X);
}

} // namespace Tessavon
