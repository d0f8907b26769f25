/*
 * Moves displayed numbers towards their targets frame by frame and writes them as text.
 */
#include "hud/counting.h"

#include "engine/world.h"

#include <cmath>

namespace Tessavon {

void IncreasingTheValue(float& now, float target, float speed) {
    now = engine::moveTowards(now, target, speed * engine::frameTime());
}

// With a gap of 50, slowest 10 and haste 2, the speed is 100 per second.
void IncreasingTheValue(float& now, int target, float slowest, float haste) {
    const auto goal = static_cast<float>(target);
    IncreasingTheValue(now, goal, std::max(std::abs(goal - now), slowest) * haste);
}

// The cast drops the fraction, so 41.9 shows as 41.
void showNumber(engine::ui::Text& text, float number) {
    showNumber(text, static_cast<int>(number));
}

void showNumber(engine::ui::Text& text, int number) {
    text.text = std::to_string(number);
}

} // namespace Tessavon
