/*
 * Starts the built program on a private X server, clicks a language button through xdotool and
 * ends the program with a signal, once for each renderer. A second menu, run inside the test,
 * supplies the button's position. Both use the same data folder, so the language that the program
 * saves can be read back here.
 */
#include "engine/ui/canvas.h"
#include "state/settings.h"
#include "support/child_process.h"
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace Tessavon {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using support::ChildProcess;

constexpr platform::PixelSize size{960, 540};
// With 250 ms after each click, 240 attempts give the program at least 60 seconds to come up and
// react.
constexpr int attempts = 240;

/// The real program in a window that fills an X server of its own. The same menu, run beside it without
/// a window, tells where its buttons are.
class RealWindow : public testing::TestWithParam<const char*> {
protected:
    RealWindow() {
        twin.waitForScene("Menu");
        program.emplace(
            "/usr/bin/env",
            std::vector<std::string>{display, std::string("SDL_RENDER_DRIVER=") + GetParam(),
                                     "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                                     // The system's graphics and font libraries keep memory to the end.
                                     "ASAN_OPTIONS=detect_leaks=0", support::builtProgram("tessavon"),
                                     "--size", "960x540", "--data-dir", twin.data.path()});
    }
    ~RealWindow() override {
        // The program has to go before the server it draws on.
        program.reset();
        server.finish(SIGTERM);
    }

    int xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {display, "xdotool"});
        return ChildProcess("/usr/bin/env", std::move(arguments)).finish();
    }

    static Vec2 placeOf(std::string_view control) {
        engine::ui::layOutCanvases();
        return support::GameDriver::element(control).screenArea().centre();
    }

    void click(Vec2 place) const {
        // X counts y from the top and placeOf from the bottom, so a y of 140 becomes 540 - 140 =
        // 400.
        xdotool({"mousemove", std::to_string(std::lround(place.x)),
                 std::to_string(size.height - std::lround(place.y)), "click", "1"});
        std::this_thread::sleep_for(250ms);
    }

    ChildProcess server{"/usr/bin/env",
                        {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "960x540x24"}};
    // Xvfb picks a free display and writes its number to descriptor 1, its standard output.
    // Members are built in the order of declaration, so server must stay above display.
    std::string display = "DISPLAY=:" + server.readLine();
    support::GameDriver twin{{.size = size}};
    std::optional<ChildProcess> program;
};

TEST_P(RealWindow, AClickChoosesALanguageAndASignalEndsTheProgramInGoodOrder) {
    const Vec2 russian = placeOf("Russian");
    // A click may come before the window is ready, hence the repetition. LoadSettings rereads the
    // shared folder until FirstStart is cleared.
    for (int attempt = 0; attempt < attempts && Settings.FirstStart; ++attempt) {
        click(russian);
        Settings.LoadSettings();
    }
    EXPECT_EQ(SettingsState::lang(), SettingsState::russian);
    EXPECT_EQ(xdotool({"search", "--name", "^Tessavon$"}), 0);
    EXPECT_EQ(program->finish(SIGTERM), 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("software", "opengl"),
                         [](const auto& run) { return run.param; });

} // namespace
} // namespace Tessavon
