/*
 * Drives the network client from the input phase and hands its reports to the listening
 * components. On each frame `poll` clears out what has ended, pauses the client if a scene is
 * loading and only then polls it. The reports come back through the overrides, most of which just
 * forward them with `tell`. Scene changes go both ways: `loadRoomScene` announces a local one, and
 * `onRoomScene` follows the room's.
 */
#include "services/multiplayer.h"

#include "engine/world.h"
#include "localization/localization_manager.h"
#include "platform/log.h"
#include "platform/media/text_layout.h"

namespace Tessavon {

using engine::world;

Multiplayer& multiplayer() {
    return world().service<Multiplayer>();
}

net::Client& onlineClient() {
    return multiplayer().client();
}

// Every loaded scene drops the template, so the objects of other players get no copies until the
// new scene calls `spawnNetworked`.
Multiplayer::Multiplayer()
    : polling_(world().inputPhase.subscribe([this] { poll(); })),
      sceneChanges_(world().scenes.loaded.subscribe([this](const std::string&) { sceneTemplate_.reset(); })) {
}

std::string Multiplayer::takeNote() {
    // The exchange empties the note before it is translated, so a second call gives an empty text.
    const std::string key = std::exchange(note_, {});
    // A button's name that breaks across two lines would read as two words of the sentence.
    return key.empty() ? ""
                       : LocalizationManager::Localize(
                             key, platform::unbreakable(LocalizationManager::Localize("Menu.Online")));
}

void Multiplayer::poll() {
    // An entry's `listener` is a raw pointer into the component, so it goes as soon as the `Ref`
    // shows that the component has ended.
    std::erase_if(listeners_, [](const Listening& entry) { return !entry.component; });
    withdrawDestroyed();
    holdWhileLoading();
    client_.poll(world().clock.realTime());
}

void Multiplayer::holdWhileLoading() {
    client_.pause(world().scenes.loading());
}

void Multiplayer::loadRoomScene(const std::string& name) {
    client_.announceScene(name);
    world().scenes.loadAsync(name);
}

void Multiplayer::onRoomScene(const std::string& name) {
    engine::Scenes& scenes = world().scenes;
    if (name == scenes.activeName()) return;
    if (!scenes.defined(name)) return platform::logWarning("The room is in a scene that does not exist");
    scenes.loadAsync(name);
    // Pauses now, not at the next `poll`, so that what is still waiting is held for the new scene.
    holdWhileLoading();
}

template <class Report, class... Arguments>
void Multiplayer::tell(Report report, const Arguments&... arguments) {
    // Runs over a copy, because a listener may call `listen` while it handles the report and so
    // reallocate `listeners_`. The component is tested at each step, as an earlier listener may
    // have ended it.
    for (const Listening& entry : std::vector(listeners_)) {
        if (entry.component && entry.component->running())
            engine::guarded([&] { (entry.listener->*report)(arguments...); });
    }
    // A listener may have begun to load a scene, so the client has to pause before its next
    // report.
    holdWhileLoading();
}

void Multiplayer::onConnectedToMaster() {
    tell(&net::Listener::onConnectedToMaster);
}

void Multiplayer::onAuthenticationFailed() {
    tell(&net::Listener::onAuthenticationFailed);
}

void Multiplayer::onConnectionLost() {
    tell(&net::Listener::onConnectionLost);
}

void Multiplayer::onRoomListUpdate(const std::vector<net::RoomInfo>& rooms) {
    tell(&net::Listener::onRoomListUpdate, rooms);
}

void Multiplayer::onJoinedRoom() {
    tell(&net::Listener::onJoinedRoom);
}

void Multiplayer::onJoinFailed(net::Refusal refusal) {
    tell(&net::Listener::onJoinFailed, refusal);
}

void Multiplayer::onCreateFailed(net::Refusal refusal) {
    tell(&net::Listener::onCreateFailed, refusal);
}

void Multiplayer::onLeftRoom() {
    // The list is emptied before the report, so listeners find the room's objects already gone.
    // Each call erases one entry, which ends the loop; the id is passed by value, as its entry
    // does not outlive the call.
    while (!objects_.empty())
        onObjectDestroyed(objects_.back().id);
    tell(&net::Listener::onLeftRoom);
}

void Multiplayer::onPlayerEntered(const net::Player& player) {
    tell(&net::Listener::onPlayerEntered, player);
}

void Multiplayer::onPlayerLeft(const net::Player& player) {
    tell(&net::Listener::onPlayerLeft, player);
}

void Multiplayer::onEvent(const net::Event& event) {
    tell(&net::Listener::onEvent, event);
}

} // namespace Tessavon
