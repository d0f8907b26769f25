/*
 * Takes one pending load forward per call of advance: preparation raises its progress to ready,
 * and a later call swaps the scenes. A plain load starts at ready and so skips the preparation.
 */
#include "engine/scenes.h"

#include "engine/world.h"

#include <stdexcept>

namespace engine {

void Scenes::define(std::string name, Builder build, Preparation prepare) {
    scenes_[std::move(name)] = {std::move(build), std::move(prepare)};
}

void Scenes::load(const std::string& name) {
    loadAsync(name)->progress = SceneLoad::ready;
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(const std::string& name) {
    if (!defined(name)) throw std::out_of_range("There is no scene " + name);
    // A load replaced here stays undone for whoever still holds it.
    return pending_ = std::make_shared<SceneLoad>(SceneLoad{name});
}

void Scenes::advance() {
    // Its own share keeps the load alive if the preparation asks for another scene.
    const std::shared_ptr<SceneLoad> load = pending_;
    if (!load) return;
    if (load->progress < SceneLoad::ready) {
        float share = 1;
        if (const Preparation& prepare = scenes_.at(load->name).prepare) guarded([&] { share = prepare(); });
        // A share of 0.5 shows as 0.45; without a preparation one call reaches ready.
        load->progress = std::min(share, 1.0F) * SceneLoad::ready;
    } else if (load->allowActivation) {
        // Cleared first, so that a load requested by the builder or a listener of loaded is kept.
        pending_.reset();
        activate(*load);
    }
}

void Scenes::activate(SceneLoad& load) {
    Objects& objects = world().objects;
    objects.destroyScene();
    activeName_ = load.name;
    objects.build([&] { guarded(scenes_.at(load.name).build); });
    load.progress = 1;
    load.done = true;
    loaded.emit(load.name);
}

} // namespace engine
