/*
 * Maps the pointer to a whole number and that number back to the knob's place, both over the width
 * less one knob, so that the knob never leaves the track.
 */
#include "engine/ui/slider.h"

namespace engine::ui {
namespace {

constexpr float knobSize = 52;
constexpr float trackHeight = 20;

} // namespace

void Slider::onDrag(Vec2 point) {
    // At a width of 452 the knob travels 400, so a pointer at 126 gives 0.25. A share outside 0 to
    // 1 is clamped in `setValue`.
    const float share = (point.x - knobSize / 2) / (element().laidOutSize().x - knobSize);
    const int before = value_;
    setValue(lowest_ + static_cast<int>(std::lround(share * static_cast<float>(highest_ - lowest_))));
    if (value_ != before) changed.emit(value_);
}

void Slider::draw(const Painter& painter, const Rect& area) {
    const float share = static_cast<float>(value_ - lowest_) / static_cast<float>(highest_ - lowest_);
    const Vec2 knob{area.min.x + knobSize / 2 + share * (area.size().x - knobSize), area.centre().y};
    const Rect track = Rect::around(area.centre(), {area.size().x, trackHeight});
    track_.draw(painter, track, theme::track);
    bar_.draw(painter, {track.min, {knob.x, track.max.y}}, theme::bar);
    knob_.draw(painter, Rect::around(knob, Vec2(knobSize)), theme::knob,
               hovered() ? Color::white() : Color::grey(0.92F));
}

} // namespace engine::ui
