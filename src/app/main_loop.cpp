/*
 * Joins the window, the speakers and the application into one loop: wait, hand over events,
 * advance the game, draw. Events and changed pictures count as activity. While there is some,
 * frames start at least 16 ms apart; after half a second without, the wait for events is
 * lengthened.
 */
#include "app/main_loop.h"

#include "app/application.h"
#include "engine/art.h"
#include "engine/drawing/drawing.h"
#include "platform/media/speakers.h"
#include "platform/media/window.h"

#include <thread>

namespace Tessavon {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = platform::Event::Kind;

constexpr auto busyFrame = 16ms;
/// Frames never stop altogether: timers, the computer players and the network go on.
constexpr auto idleFrame = 45ms;
constexpr auto stillnessBeforeIdling = 500ms;
constexpr int iconSize = 128;

class MainLoop {
public:
    explicit MainLoop(const Options& options)
        : window_(std::make_shared<platform::Window>("Tessavon", options.windowSize)),
          application_(engine::Random::freshSeed(), window_) {
        window_->setIcon(engine::art("icon")->paint(iconSize, iconSize));
    }

    void run() {
        while (!application_.quitRequested()) {
            for (const platform::Event& event : waitForFrame())
                handle(event);
            // The game gets the time that really passed between the two starts, not the nominal
            // frame length.
            const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
            application_.runFrame(std::chrono::duration<double>(frameStart_ - previous).count());
            // Nothing is drawn while minimised, so only events count as activity then.
            if (!minimised_ && window_->show(engine::drawScreen())) lastActivity_ = frameStart_;
        }
        // Reached only after a requested quit; an exception leaves the loop without it.
        application_.quit();
    }

private:
    std::vector<platform::Event> waitForFrame() {
        // Counts from the start of the last frame: after 10 ms of work it sleeps 6 ms, after 20 ms
        // not at all.
        std::this_thread::sleep_until(frameStart_ + busyFrame);
        const bool idle = frameStart_ - lastActivity_ > stillnessBeforeIdling;
        // An idle loop allows 45 - 16 = 29 ms more for events.
        return window_->takeEvents(idle ? idleFrame - busyFrame : 0ms);
    }

    void handle(const platform::Event& event) {
        lastActivity_ = frameStart_;
        if (event.kind == Kind::Minimised || event.kind == Kind::Restored) {
            minimised_ = event.kind == Kind::Minimised;
            speakers_.setPaused(minimised_);
        }
        application_.handle(event);
    }

    // Must stand before `application_`, which takes the window as its device when it is
    // constructed.
    std::shared_ptr<platform::Window> window_;
    platform::Speakers speakers_;
    Application application_;
    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point lastActivity_ = frameStart_;
    bool minimised_ = false;
};

} // namespace

void playInWindow(const Options& options) {
    MainLoop(options).run();
}

} // namespace Tessavon
