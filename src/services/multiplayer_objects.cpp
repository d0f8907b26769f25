/*
 * Keeps the list of the room's objects in step with their copies in the scene. `spawnNetworked`
 * adds this player's entries and `onObjectCreated` those the client reports; `makeCopy` turns an
 * entry into a scene object once the template is known. From then on `onStreamTick` sends the
 * state of the own copies, and `onObjectUpdate` applies what arrives for the others.
 */
#include "engine/world.h"
#include "net/limits.h"
#include "services/multiplayer.h"

#include <stdexcept>

namespace Tessavon {

engine::Object& Multiplayer::spawnNetworked(const engine::Template& recipe) {
    if (!client_.room()) throw std::logic_error("A networked object needs a room");
    // Own entries whose copy ended with an earlier scene must go first, or the loop below would
    // bring them back to life.
    withdrawDestroyed();
    sceneTemplate_ = recipe;
    objects_.push_back({client_.createObject(recipe.name), recipe.name, {}});
    // Others may have made their objects before this scene had its template, so all entries are
    // tried again; those with a copy are skipped.
    for (RoomObject& entry : objects_)
        makeCopy(entry);
    return objects_.back().copy->object();
}

void Multiplayer::makeCopy(RoomObject& entry) {
    const net::Player* owner = client_.room()->find(entry.id.owner);
    if (entry.copy || !owner || !sceneTemplate_ || sceneTemplate_->name != entry.templateName) return;
    // Spawned hidden, so that the owner and `mine_` are set before the object becomes active.
    engine::Object& object = engine::spawnHidden(*sceneTemplate_);
    entry.copy = object.get<NetworkedComponent>();
    entry.copy->owner_ = *owner;
    entry.copy->mine_ = isMine(entry);
    object.setActive(true);
}

/// Tells the room of the own objects that have ended, as they do with their scene.
void Multiplayer::withdrawDestroyed() {
    std::erase_if(objects_, [this](const RoomObject& entry) {
        // Another player's entry without a copy stays, as it may still be waiting for its
        // template.
        const bool ended = isMine(entry) && !entry.copy;
        if (ended) client_.destroyObject(entry.id);
        return ended;
    });
}

void Multiplayer::onObjectCreated(net::ObjectId id, const std::string& templateName) {
    // Bounds the list whatever is reported. An object beyond the limit has no entry, so its later
    // updates and its end are ignored.
    if (objects_.size() >= net::limits::playersPerRoom * net::limits::objectsPerPlayer) return;
    makeCopy(objects_.emplace_back(RoomObject{id, templateName, {}}));
}

void Multiplayer::onObjectDestroyed(net::ObjectId id) {
    const auto found = std::ranges::find(objects_, id, &RoomObject::id);
    if (found == objects_.end()) return;
    // Taken out first, because erasing the entry invalidates `found`.
    const engine::Ref<NetworkedComponent> copy = found->copy;
    objects_.erase(found);
    if (copy) copy->object().destroy();
}

void Multiplayer::onObjectUpdate(net::ObjectId id, const net::Values& values) {
    const auto found = std::ranges::find(objects_, id, &RoomObject::id);
    if (found == objects_.end() || !found->copy || isMine(*found)) return;
    engine::guarded([&] { found->copy->readState(values); });
}

void Multiplayer::onStreamTick() {
    for (const RoomObject& entry : objects_) {
        if (isMine(entry) && entry.copy)
            engine::guarded([&] { client_.updateObject(entry.id, entry.copy->writeState()); });
    }
}

} // namespace Tessavon
