/*
 * Enlists each text on creation and sets its lettering again at every draw, so changed fields show
 * in the next one.
 */
#include "engine/world_text.h"

#include "engine/roster.h"

namespace engine {
namespace {

constexpr float outlineWidth = 0.1F;

} // namespace

void WorldText::onCreate() {
    Roster<WorldText>::enlist(*this);
}

void WorldText::draw(const Painter& painter) {
    lettering_.set({.text = text, .typeface = platform::Typeface::Bold, .size = size});
    const Vec2 half = lettering_.size() / 2.0F;
    lettering_.draw(painter, {-half.x, half.y}, {color, outlineColor, outlineWidth});
}

} // namespace engine
