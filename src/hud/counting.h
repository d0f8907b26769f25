#pragma once

#include "engine/ui/text.h"

namespace Tessavon {

/// One frame of a value moving towards `target` by `speed` in each second.
void IncreasingTheValue(float& now, float target, float speed);
/// One frame of a score counting towards `target`: by the gap that remains in each second, but by at least
/// `slowest`, and all that times `haste`.
void IncreasingTheValue(float& now, int target, float slowest, float haste = 1);

/// Shows the whole part of a number.
void showNumber(engine::ui::Text& text, float number);
void showNumber(engine::ui::Text& text, int number);

} // namespace Tessavon
