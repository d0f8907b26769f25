/*
 * Sets up the state around one world, then drives that world with events and elapsed time from the
 * caller. The scenes are defined before the first of them is asked for.
 */
#include "app/application.h"

#include "engine/input.h"
#include "engine/screen.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "scenes/scenes.h"
#include "state/process_state.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

void fitScreenToDevice() {
    const platform::PixelSize size = engine::device().screenSize();
    engine::screen().width = size.width;
    engine::screen().height = size.height;
}

} // namespace

Application::Application(std::uint64_t seed, std::shared_ptr<platform::Device> device) : world_(seed) {
    resetProcessState();
    engine::screen().device = std::move(device);
    // Reads the device's size, so it follows the line that puts the device in place.
    fitScreenToDevice();
    // Made now, so that the input of a frame is known before anything else hears of that frame.
    engine::input();
    LocalizationManager::LocalizationChanged().add(
        [] { engine::screen().language = languageTags.at(SettingsState::lang()); });
    defineScenes(world_.scenes);
    world_.scenes.load(firstScene);
}

void Application::handle(const platform::Event& event) {
    using Kind = platform::Event::Kind;
    // Events that concern the whole program go to the world; every other kind goes to the input.
    switch (event.kind) {
    case Kind::Minimised: return world_.setBackground(true);
    case Kind::Restored: return world_.setBackground(false);
    case Kind::Quit: return world_.requestQuit();
    default: return engine::input().feed(event);
    }
}

void Application::runFrame(double realSeconds) {
    // Measured anew each frame, so that a resized window counts from the next frame on.
    fitScreenToDevice();
    world_.runFrame(realSeconds);
    const bool awake = engine::screen().keepAwake;
    // The device hears of a change only: with `keptAwake_` false at first, a first true is passed
    // on and a repeated one is not.
    if (std::exchange(keptAwake_, awake) != awake) engine::device().keepScreenAwake(awake);
}

} // namespace Tessavon
