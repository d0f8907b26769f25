#pragma once

#include "cards/paint/canvas.h"

// The small things of the landscape. Each takes its looks from the dice it is given.

namespace Tessavon {

struct Tree {
    Vec2 centre; ///< Of its crown.
    float radius = 0;
    std::uint32_t seed = 0;
};

/// No part of a tree is farther from its centre, across or upwards, than this many times its radius.
inline constexpr float treeReach = 1.15F;

void paintTree(Canvas& canvas, const Tree& tree);
void paintTuft(Canvas& canvas, Vec2 root, Dice& dice);
void paintFlowers(Canvas& canvas, Vec2 centre, Dice& dice);
void paintStone(Canvas& canvas, Vec2 centre, float radius, Dice& dice);
void paintReeds(Canvas& canvas, Vec2 root, Dice& dice);
void paintLily(Canvas& canvas, Vec2 centre, bool blooms, Dice& dice);

} // namespace Tessavon
