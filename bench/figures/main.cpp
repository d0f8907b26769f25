// Measures the start of the real game without a window, drawing every frame with the software renderer:
//
//   tessavon-figures DATA-FOLDER
//
// prints the seconds from the start of the process to the menu on screen, the seconds from asking for the
// "Game" scene with both decks to its first card on screen, and the memory at the peak of a whole game of
// both decks between two computer players. Run it twice on one folder for a warm start.

#include "app/application.h"
#include "engine/world.h"
#include "flow/game.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "simulator/game_setup.h"
#include "state/base.h"
#include "state/settings.h"
#include "support/screen_checks.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using namespace Tessavon;
using Clock = std::chrono::steady_clock;

constexpr double frameSeconds = 1.0 / 60;
/// The game draws only what changed; here the whole screen is painted once a second of game time.
constexpr int framesBetweenPaintings = 60;
constexpr int patienceFrames = 60 * 60 * 60;

/// Seconds since the process began, as the kernel counts them.
double processAge() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22) {
            std::ifstream uptime("/proc/uptime");
            double sinceBoot = 0;
            uptime >> sinceBoot;
            return sinceBoot - std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
        }
    return 0;
}

/// A line of /proc/self/status in megabytes, such as "VmHWM".
double megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

template <class Condition>
void runUntil(Application& application, Condition condition, const char* what) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > patienceFrames) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        application.runFrame(frameSeconds);
        if (frame % framesBetweenPaintings == 0) support::renderScreen();
    }
    support::renderScreen();
}

bool sceneIs(const char* name) {
    return engine::world().scenes.activeName() == name;
}

/// Stores the settings of a player who has chosen a language and is past the tutorial.
void prepareSettings() {
    const engine::World world(0);
    Settings.LoadSettings();
    Settings.FirstStart = false;
    Base.help = false;
    Settings.SaveSettings();
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: tessavon-figures DATA-FOLDER\n");
        return 2;
    }
    try {
        const double startedAgo = processAge();
        const auto start = Clock::now();
        const platform::LogRedirect quiet([](platform::LogLevel level, std::string_view text) {
            if (level >= platform::LogLevel::Error) fmt::print(stderr, "{}\n", text);
        });
        platform::setDataFolder(arguments[1]);
        prepareSettings();
        Application application(1);
        runUntil(
            application, [] { return sceneIs("Menu"); }, "the menu");
        const double menu = startedAgo + std::chrono::duration<double>(Clock::now() - start).count();

        const sim::GameSetup setup{.levels = {3, 3}, .mode = 2};
        setup.apply();
        const auto asked = Clock::now();
        engine::world().scenes.load("Game");
        runUntil(
            application, [] { return Base.Game && Base.Stages == Stage::LayCard; }, "the first card");
        const double game = std::chrono::duration<double>(Clock::now() - asked).count();

        runUntil(
            application, [] { return Base.Game && Base.Stages == Stage::Results; }, "the results");
        fmt::print("menu: {:.3f} s\ngame scene: {:.3f} s\nmemory at the peak of a two-deck game: {:.0f} MB\n",
                   menu, game, megabytes("VmHWM"));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessavon-figures: {}\n", error.what());
        return 1;
    }
}
