#include "hud/counting.h"

#include "engine/world.h"

#include <cmath>

namespace Tessavon {

void IncreasingTheValue(float& now, int target, float slowest, float haste) {
    const auto goal = static_cast<float>(target);
    const float speed = std::max(std::abs(goal - now), slowest) * haste;
    now = engine::moveTowards(now, goal, speed * engine::frameTime());
}

void showNumber(engine::ui::Text& text, float number) {
    showNumber(text, static_cast<int>(number));
}

void showNumber(engine::ui::Text& text, int number) {
    text.text = std::to_string(number);
}

} // namespace Tessavon
