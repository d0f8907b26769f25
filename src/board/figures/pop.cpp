/*
 * Moves a scale towards its target at a steady speed and counts the time until its owner should
 * go.
 */
#include "board/figures/pop.h"

#include "board/tutorial.h"
#include "engine/world.h"

namespace Tessavon {
namespace {

constexpr float peakScale = 1.35F;
constexpr float settledScale = 1.15F;

} // namespace

void Pop::resize(float scale, float speed) {
    sizeX = scale;
    sizeTime = speed;
}

void Pop::leave(float scale, float speed) {
    resize(scale, speed);
    destroygamer = true;
}

void Pop::popAndLeave() {
    leave(peakScale, gently);
}

void Pop::Sizes(Object& object) {
    const float scale = engine::moveTowards(object.localScale().x, sizeX, sizeTime * engine::frameTime());
    object.setLocalScale({scale, scale, 1});
    // Reaching the peak turns the target back: from 1 up to 1.35 and down to 1.15 takes 0.55 /
    // 0.75 = 0.73 of the 1.33 seconds available.
    if (destroygamer && sizeX == peakScale && scale >= peakScale) sizeX = settledScale;
}

bool Pop::timeIsUp() {
    if (!destroygamer || tutorialAt(TutorialStep::readScore)) return false;
    timedestroygamer += engine::frameTime();
    return timedestroygamer > 1 / sizeTime;
}

} // namespace Tessavon
