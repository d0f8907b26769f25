#include "utilities/interface/input_custom.h"

#include "engine/world.h"

#include <optional>

namespace Utilities::InputCustom {

using engine::TouchPhase;

namespace {

struct Emulation {
    /// Present while the mouse button is involved.
    std::optional<TouchCreator> lastFakeTouch;
};

std::optional<TouchPhase> mousePhase(const engine::Input& input) {
    if (input.mouseDown()) return TouchPhase::Began;
    if (input.mouseUp()) return TouchPhase::Ended;
    if (input.mouseHeld()) return TouchPhase::Moved;
    return std::nullopt;
}

} // namespace

std::vector<engine::Touch> GetTouches() {
    const engine::Input& input = engine::input();
    if (!input.touches().empty()) return input.touches();

    auto& lastFakeTouch = engine::world().service<Emulation>().lastFakeTouch;
    const std::optional<TouchPhase> phase = mousePhase(input);
    if (!phase) {
        lastFakeTouch.reset();
        return {};
    }
    TouchCreator& touch = lastFakeTouch ? *lastFakeTouch : lastFakeTouch.emplace();
    touch.phase = *phase;
    touch.deltaPosition =
        phase == TouchPhase::Began ? engine::Vec2(0) : input.mousePosition() - touch.position;
    touch.position = input.mousePosition();
    return {touch.Create()};
}

float GetScroll() {
    constexpr float axisPerNotch = 0.1F;
    return engine::input().wheel() * axisPerNotch;
}

} // namespace Utilities::InputCustom
