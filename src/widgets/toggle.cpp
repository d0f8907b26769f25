/*
 * Draws a switch whose knob slides towards the state in `on`, and builds it alone or within a
 * pressable row. `onFrame` moves the knob and `draw` turns its position into pixels.
 */
#include "widgets/toggle.h"

#include "engine/world.h"

namespace Tessavon {
namespace {

constexpr float travelsPerSecond = 8;
constexpr float knobRim = 6;

} // namespace

void Toggle::onFrame() {
    const float step = travelsPerSecond * engine::world().clock.realFrameTime();
    // A full slide takes 1/8 of a second. Before the first drawing there is no position to move
    // from.
    if (travel_) travel_ = engine::moveTowards(*travel_, on ? 1 : 0, step);
}

void Toggle::draw(const engine::Painter& painter, const engine::Rect& area) {
    // The first drawing puts the knob straight at its end, so a switch that starts on does not
    // slide there.
    if (!travel_) travel_ = on ? 1 : 0;
    const Vec2 size = area.size();
    // The knob's centre stays half a height from either end: at 104 by 58 it runs from 29 to 75.
    const Vec2 knob{area.min.x + size.y / 2 + *travel_ * (size.x - size.y), area.centre().y};
    track_.draw(painter, area, on ? theme::litTrack : theme::track, color);
    knob_.draw(painter, engine::Rect::around(knob, Vec2(size.y - 2 * knobRim)), theme::knob,
               on ? color : color * Color::grey(0.7F));
}

ui::Element& toggle(ui::Element& parent) {
    return parent.child("Toggle").size(104, 58).with<Toggle>();
}

ui::Element& toggleRow(ui::Element& parent, std::string name, const std::string& icon, std::string titleKey,
                       std::string noteKey, ui::Action action) {
    ui::Element& row =
        ui::button(parent, std::move(name), std::move(action), theme::well).row(24).pad(24, 16);
    if (!icon.empty()) ui::icon(row, icon, theme::iconSize, theme::gold);
    ui::Element& words = row.child("Words").grow().column();
    label(words, std::move(titleKey), theme::body.bold());
    if (!noteKey.empty()) label(words, std::move(noteKey), theme::note);
    return toggle(row);
}

} // namespace Tessavon
