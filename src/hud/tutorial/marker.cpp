/*
 * Asks the finder for its target in each frame, hides the frame if there is none, and otherwise
 * fits the frame around it. The frame is placed before the hand, because the hand chooses its side
 * by the frame's new position.
 */
#include "hud/tutorial/marker.h"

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
    if (hand) wave(*target);
}

void Marker::surround(const Target& target) {
    const engine::Affine& toScreen = object().get<ui::Element>().toScreen();
    const engine::Rect area =
        engine::Rect{toScreen.reverse(target.area.min), toScreen.reverse(target.area.max)}.grown(clearance);
    frame->position = area.min;
    frame->fixedSize = area.size();
    // Half the width makes a square frame a circle: one 120 wide gets a radius of 60.
    frame->get<ui::Panel>().look.radius = target.round ? area.size().x / 2 : cornerRadius;
}

// The hand stays outside the frame: below a card, above a spot on one, beside a button at the screen's edge.
void Marker::wave(const Target& target) {
    const bool atEdge = frame->position.y < hand->fixedSize.y + waveReach;
    const float degrees = atEdge ? 90 : (target.round ? 180 : 0);
    const Vec2 outwards = engine::Pose({}, degrees).turn({0, -1});
    const auto swing = static_cast<float>(std::sin(engine::world().clock.realTime() * radiansPerSecond));
    hand->anchorMin = hand->anchorMax = ui::anchor::centre + outwards / 2.0F;
    // The sine runs from -1 to 1, so the hand swings between 0 and 22 units away from the frame's
    // edge.
    hand->position = outwards * waveReach * (1 + swing) / 2.0F;
    hand->object().setLocalAngles({0, 0, degrees});
}

} // namespace Tessavon
