/*
 * Both loading screens run one coroutine that starts an asynchronous scene load and, once a frame
 * until it is done, turns the progress into a percentage and, where there is one, the fill of a
 * bar.
 */
#include "menus/loading.h"

#include "engine/world.h"
#include "localization/localization_manager.h"

namespace Tessavon {
namespace {

/// Loads a scene and shows how far that has come. `bar` may be absent.
Routine loadShowingProgress(std::string scene, Ref<ui::Text> percentage, Ref<ui::Image> bar) {
    const std::shared_ptr<engine::SceneLoad> load = engine::world().scenes.loadAsync(scene);
    while (!load->done) {
        const float share = load->progress / engine::SceneLoad::ready;
        if (bar) bar->fill.amount = share;
        percentage->text = fmt::format("{}%", std::lround(share * 100));
        co_await engine::nextFrame();
    }
}

} // namespace

void LoadGame::onFrame() {
    // Asked again each frame until the texts are read; the flag then keeps a second load from
    // starting.
    if (startLoad || !LocalizationManager::readLocalization()) return;
    startLoad = true;
    start(loadShowingProgress(scene, TextLoad, nullptr));
}

void LoadScene::onFirstFrame() {
    start(loadShowingProgress(scene, TextLoad, IconLoad));
}

} // namespace Tessavon
