/*
 * Draws the field and finds the caret offset for a point. Both work on one laid-out line, in which
 * the unfinished text stands at the caret. `draw` settles the scroll and passes the shifted start
 * to `drawMarks`; `caretAt` adds that scroll back, so a press is measured against the text as last
 * drawn.
 */
#include "engine/screen.h"
#include "engine/ui/text_input.h"
#include "engine/world.h"

namespace engine::ui {
namespace {

constexpr float sideRoom = 24;
constexpr float strokeWidth = 3;
constexpr float caretReach = theme::body.size * 0.65F;
constexpr double blinkPeriod = 1.1;

} // namespace

const platform::TextLayout& TextInput::line() {
    lettering_.set({.text = std::string(text_).insert(caret_, composition_),
                    .language = screen().language,
                    .size = theme::body.size});
    return lettering_.layout();
}

std::size_t TextInput::caretAt(Vec2 point) {
    return line().caretNearest(point.x - sideRoom + scroll_);
}

void TextInput::draw(const Painter& painter, const Rect& area) {
    frame_.draw(painter, area, editing() ? theme::chosen : theme::well);
    const Rect room{area.min + Vec2(sideRoom, 0), area.max - Vec2(sideRoom, 0)};
    if (room.empty()) return;
    const float caret = line().caretPosition(caret_ + composition_.size());
    const float excess = std::max(lettering_.size().x - room.size().x, 0.0F);
    // Moves only as far as the caret needs: in a room 200 wide with a line of 300, a caret at 250
    // turns scroll 0 into 50. If the line shrinks to 220, the excess of 20 caps it.
    scroll_ = editing() ? std::min(std::clamp(scroll_, caret - room.size().x, caret), excess) : 0;

    Painter within = painter;
    // Grown so that a caret at the very edge keeps its full width.
    within.clip = painter.clip.cutTo(painter.toScreen.bounds(room.grown(strokeWidth)));
    const Vec2 start{room.min.x - scroll_, room.centre().y};
    if (editing()) drawMarks(within, start);
    lettering_.draw(within, start + Vec2(0, lettering_.size().y / 2), {theme::cream});
}

void TextInput::drawMarks(const Painter& painter, Vec2 start) {
    const auto stretch = [&](std::size_t from, std::size_t to) {
        return Rect{start + Vec2(line().caretPosition(from), -caretReach),
                    start + Vec2(line().caretPosition(to), caretReach)};
    };
    painter.rectangle(stretch(selectionStart(), selectionEnd()), theme::selection);
    // Has no width without unfinished text, but its right edge still places the caret.
    const Rect unfinished = stretch(caret_, caret_ + composition_.size());
    painter.rectangle({unfinished.min, {unfinished.max.x, unfinished.min.y + strokeWidth}}, theme::cream);
    if (std::fmod(world().clock.realTime() - blinkStart_, blinkPeriod) < blinkPeriod / 2)
        painter.rectangle(Rect::around({unfinished.max.x, start.y}, {strokeWidth, 2 * caretReach}),
                          theme::gold);
}

} // namespace engine::ui
