#pragma once

#include "engine/signal.h"
#include "engine/template.h"
#include "net/client.h"
#include "services/networked_component.h"

#include <optional>

namespace Tessavon {

/// The multiplayer client of a world. It is polled in the input phase of each frame, passes its reports
/// on to components, keeps the networked objects and follows the room's scene. What arrives while a
/// scene loads waits for that scene.
class Multiplayer final : private net::SceneListener {
public:
    Multiplayer();

    net::Client& client() { return client_; }

    /// Passes the client's reports to `listener` whenever it is running, for as long as it lives.
    template <class ListeningComponent>
    void listen(ListeningComponent& listener) {
        listeners_.push_back({listener, &listener});
    }

    /// Loads a scene. If this device is the master and scene synchronisation is on, the room follows.
    void loadRoomScene(const std::string& name);

    /// Makes this player's networked object on every device and, for the rest of the scene, the copies of
    /// the other players' objects of this template. A scene has one such template, which adds one
    /// `NetworkedComponent`. Call it on the scene's first frame. Throws `std::logic_error` outside a room.
    engine::Object& spawnNetworked(const engine::Template& recipe);

    /// Keeps the key of a one-line text that tells the player why they have been sent to another screen,
    /// for that screen to show once.
    void leaveNote(std::string key) { note_ = std::move(key); }
    bool hasNote(std::string_view key) const { return note_ == key; }
    /// The note left for the screen that calls it, in the player's language, which is then gone; empty if
    /// there is none. A note may name the menu's button for online play as {0}.
    std::string takeNote();

private:
    struct Listening {
        engine::Ref<engine::Component> component;
        net::Listener* listener;
    };

    /// An object of the room. Another player's has no copy here unless the scene uses its template.
    struct RoomObject {
        net::ObjectId id;
        std::string templateName;
        engine::Ref<NetworkedComponent> copy;
    };

    void poll();
    void holdWhileLoading();
    template <class Report, class... Arguments>
    void tell(Report report, const Arguments&... arguments);

    void makeCopy(RoomObject& entry);
    void withdrawDestroyed();
    bool isMine(const RoomObject& entry) const { return entry.id.owner == client_.playerNumber(); }

    void onConnectedToMaster() override;
    void onAuthenticationFailed() override;
    void onConnectionLost() override;
    void onRoomListUpdate(const std::vector<net::RoomInfo>& rooms) override;
    void onJoinedRoom() override;
    void onJoinFailed(net::Refusal refusal) override;
    void onCreateFailed(net::Refusal refusal) override;
    void onLeftRoom() override;
    void onPlayerEntered(const net::Player& player) override;
    void onPlayerLeft(const net::Player& player) override;
    void onEvent(const net::Event& event) override;

    void onRoomScene(const std::string& name) override;
    void onObjectCreated(net::ObjectId id, const std::string& templateName) override;
    void onObjectDestroyed(net::ObjectId id) override;
    void onObjectUpdate(net::ObjectId id, const net::Values& values) override;
    void onStreamTick() override;

    net::Client client_{*this};
    std::vector<Listening> listeners_;
    std::vector<RoomObject> objects_;
    std::optional<engine::Template> sceneTemplate_;
    engine::Subscription polling_;
    engine::Subscription sceneChanges_;
    std::string note_;
};

Multiplayer& multiplayer();

/// Short for `multiplayer().client()`.
net::Client& onlineClient();

} // namespace Tessavon
