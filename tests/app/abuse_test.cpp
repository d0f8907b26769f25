#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace Tessavon {
namespace {

using engine::Object;
using engine::Vec2;
using engine::ui::Element;
using support::GameDriver;

/// A long run sets other numbers: TESSAVON_ABUSE_EVENTS for each seed, and TESSAVON_ABUSE_SEED for the first
/// of the two seeds.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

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

/// The controls that a tap in their middle would reach.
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

/// A player who does anything at all, as fast as the game lets them.
class Monkey {
public:
    Monkey(GameDriver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void act() {
        const int roll = pick(100);
        if (roll < 45) return tapControl();
        if (roll < 60) return driver_.tapScreen(anywhere());
        if (roll < 68) return driver_.drag(anywhere(), anywhere());
        if (roll < 72) return driver_.pressBack();
        if (roll < 76) return driver_.turnWheel(static_cast<float>(pick(7)) - 3);
        if (roll < 79) return driver_.resize(sizes.at(pick(sizes.size())));
        if (roll < 83) return pause();
        if (roll < 86) return driver_.type(texts.at(pick(texts.size())));
        if (roll < 99) return driver_.runSeconds(0.2 * pick(15));
        driver_.restart();
    }

    /// Fails when nothing can be pressed for a long while.
    void expectAWayOn() {
        const double end = engine::world().clock.realTime() + longestWait;
        while (reachableControls().empty()) {
            ASSERT_LT(engine::world().clock.realTime(), end) << "a dead end in the scene " << driver_.scene();
            driver_.runSeconds(0.5);
        }
    }

private:
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    Vec2 anywhere() {
        const platform::PixelSize size = driver_.device().size;
        return {static_cast<float>(pick(static_cast<std::size_t>(size.width))),
                static_cast<float>(pick(static_cast<std::size_t>(size.height)))};
    }

    void tapControl() {
        const std::vector<Element*> controls = reachableControls();
        if (controls.empty()) return driver_.runFrames();
        driver_.tapScreen(controls.at(pick(controls.size()))->screenArea().centre());
    }

    void pause() {
        driver_.setBackground(true);
        driver_.runFrames(static_cast<int>(pick(3)));
        driver_.setBackground(false);
    }

    GameDriver& driver_;
    std::mt19937_64 random_;
};

class Abuse : public testing::TestWithParam<bool> {};

TEST_P(Abuse, RandomPlayNeverCrashesLogsAnExceptionOrEndsNowhere) {
    const int events = fromEnvironment("TESSAVON_ABUSE_EVENTS", 1000);
    const auto first = static_cast<std::uint64_t>(fromEnvironment("TESSAVON_ABUSE_SEED", 1));
    for (const std::uint64_t seed : {first, first + 1}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        GameDriver driver({.seed = seed, .touch = GetParam()});
        Monkey monkey(driver, seed);
        driver.runSeconds(1);
        for (int event = 0; event < events; ++event) {
            monkey.act();
            if (event % 100 == 0) monkey.expectAWayOn();
        }
        monkey.expectAWayOn();
    }
}

std::string pointerName(const testing::TestParamInfo<bool>& touch) {
    return touch.param ? "touch" : "mouse";
}

INSTANTIATE_TEST_SUITE_P(Pointers, Abuse, testing::Bool(), pointerName);

} // namespace
} // namespace Tessavon
