#include "hud/tutorial/marker.h"

#include "engine/screen.h"
#include "engine/ui/panel.h"
#include "engine/world.h"

#include <cmath>

namespace Tessavon {
namespace {

namespace ui = engine::ui;

constexpr float clearance = 10;
constexpr float cornerRadius = 22;
constexpr float waveReach = 22;
constexpr double radiansPerSecond = 6;

} // namespace

void Marker::onFrame() {
    const std::optional<Target> target = find_();
    frame->object().setActive(target.has_value());
    if (!target) return;
    surround(*target);
    if (hand) wave();
}

void Marker::surround(const Target& target) {
    const engine::Affine& toScreen = object().get<ui::Element>().toScreen();
    const engine::Rect area =
        engine::Rect{toScreen.reverse(target.area.min), toScreen.reverse(target.area.max)}.grown(clearance);
    frame->position = area.min;
    frame->fixedSize = area.size();
    frame->get<ui::Panel>().look.radius = target.round ? area.size().x / 2 : cornerRadius;
}

// The hand stays outside the frame: below it or, where there is no room, at its right.
void Marker::wave() {
    const auto swing = static_cast<float>(std::sin(engine::world().clock.realTime() * radiansPerSecond));
    const float distance = waveReach * (1 + swing) / 2;
    const bool below = frame->position.y > hand->fixedSize.y + waveReach;
    hand->anchorMin = hand->anchorMax = below ? ui::anchor::bottom : ui::anchor::right;
    hand->position = below ? Vec2(0, -distance) : Vec2(distance, 0);
    hand->object().setLocalAngles({0, 0, below ? 0 : 90});
}

} // namespace Tessavon
