/*
 * Opens or joins a room named by an eight-digit number and loads the scene "Game" once the room is
 * entered. The callbacks depend on onCreate having registered this object as a listener.
 */
#include "online/lobby/back_online.h"

#include "engine/world.h"
#include "platform/log.h"
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"

namespace Tessavon {

void BackOnline::onCreate() {
    multiplayer().listen(*this);
}

void BackOnline::CreateRoom() {
    SettingPlayer.LoadPlayer();
    const int name = engine::world().random.range(10'000'000, 99'999'999);
    onlineClient().createRoom(std::to_string(name), {.maxPlayers = minPlayers});
}

void BackOnline::JoinRoom(const std::string& name) {
    onlineClient().joinRoom(name);
}

void BackOnline::onConnectedToMaster() {
    platform::logInfo("Connected to Master");
    onlineClient().joinLobby();
}

void BackOnline::onJoinedRoom() {
    platform::logInfo("Joined the room");
    // Both flags are cleared before the scene loads, so a value left from an earlier game cannot
    // carry over.
    Base.LoadGame = Base.PauseGame = false;
    multiplayer().loadRoomScene("Game");
}

} // namespace Tessavon
