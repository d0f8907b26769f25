/*
 * Plays the game at random through a `GameDriver`. Each `act` rolls once and does one thing, and
 * the choices come from the seeded `random_`, so adding or reordering a `pick` changes all that
 * follows for a given seed. `expectAWayOn` uses the same search for controls as the taps do.
 */
#include "support/monkey.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using engine::Object;
using engine::Vec2;
using engine::ui::Element;

constexpr std::array sizes{platform::PixelSize{1920, 1080}, platform::PixelSize{1024, 768},
                           platform::PixelSize{2520, 1080}, platform::PixelSize{800, 480},
                           platform::PixelSize{3840, 2160}};
constexpr std::array texts{"Ann",
                           "<color=#FF0000>x</color>",
                           "Элли",
                           "名前",
                           "नाम",
                           "",
                           "a very long name that goes on and on and on"};
/// How long a screen may show nothing to press before it counts as a dead end.
constexpr double longestWait = 60;

} // namespace

// Lays out first, since the areas must be current. A control counts only if the hit test at its
// centre finds the control itself, which leaves out those covered by something else.
std::vector<Element*> reachableControls() {
    engine::ui::layOutCanvases();
    std::vector<Element*> controls;
    for (Object* root : engine::world().objects.roots()) {
        root->forEachInTree([&](const Object& object) {
            const auto* control = object.find<engine::ui::Control>();
            auto* element = object.find<Element>();
            if (!object.active() || !control || !control->interactable || !element) return;
            if (engine::ui::elementAt(element->screenArea().centre()) == element) controls.push_back(element);
        });
    }
    return controls;
}

void Monkey::act() {
    // The limits below add up: 45 in 100 rolls tap a control, 15 tap anywhere, 8 drag, and so on
    // down to the single roll of 99, which restarts.
    const std::size_t roll = pick(100);
    if (roll < 45) return tapControl();
    if (roll < 60) return driver_.tapScreen(anywhere());
    if (roll < 68) return driver_.drag(anywhere(), anywhere());
    if (roll < 72) return driver_.pressBack();
    // Turns by -3 to 3, where 0 is possible.
    if (roll < 76) return driver_.turnWheel(static_cast<float>(pick(7)) - 3);
    if (roll < 79) return driver_.resize(sizes.at(pick(sizes.size())));
    if (roll < 83) return pause();
    if (roll < 86) return driver_.type(texts.at(pick(texts.size())));
    // Waits from 0 to 2.8 seconds.
    if (roll < 99) return driver_.runSeconds(0.2 * static_cast<double>(pick(15)));
    driver_.restart();
}

void Monkey::expectAWayOn() {
    const double end = engine::world().clock.realTime() + longestWait;
    while (reachableControls().empty()) {
        // A failed assertion returns from here, which also ends the loop.
        ASSERT_LT(engine::world().clock.realTime(), end) << "a dead end in the scene " << driver_.scene();
        driver_.runSeconds(0.5);
    }
}

// Gives 0 to `count` - 1. `count` must not be 0, or the upper limit wraps around.
std::size_t Monkey::pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

Vec2 Monkey::anywhere() {
    const platform::PixelSize size = driver_.device().size;
    return {static_cast<float>(pick(static_cast<std::size_t>(size.width))),
            static_cast<float>(pick(static_cast<std::size_t>(size.height)))};
}

void Monkey::tapControl() {
    const std::vector<Element*> controls = reachableControls();
    // With nothing to tap, the game still runs on.
    if (controls.empty()) return driver_.runFrames();
    driver_.tapScreen(controls.at(pick(controls.size()))->screenArea().centre());
}

void Monkey::pause() {
    driver_.setBackground(true);
    // May be 0 frames, so the game can return before it has run at all in the background.
    driver_.runFrames(static_cast<int>(pick(3)));
    driver_.setBackground(false);
}

} // namespace support
