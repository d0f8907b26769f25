/*
 * Handles the buttons and the name field of the waiting room. The handlers for the player's look
 * only write to the shared `SettingPlayer`, from which the player's own seat object copies on each
 * frame; the others act on the room through the online client.
 */
#include "online/waiting_room/lobby_new_game.h"
#include "services/multiplayer.h"
#include "sound/sounds.h"
#include "state/base.h"
#include "state/setting_player.h"

namespace Tessavon {

void LobbyNewGame::ButSelectedIcon(int icon) {
    playClick();
    // The old value is kept for `Choice::yieldTo`, which falls back on it: with icon 2 in use and
    // 5 clicked, 2 becomes the last one and 5 the current one.
    SettingPlayer.iconPlayerOnlineLast = std::exchange(SettingPlayer.iconPlayerOnline, icon);
}

void LobbyNewGame::ButSelectedColor(int color) {
    playClick();
    SettingPlayer.colorPlayerOnlineLast = std::exchange(SettingPlayer.colorPlayerOnline, color);
}

void LobbyNewGame::EndEditName(const std::string& name) {
    SettingPlayer.namePlayerOnline = name;
}

void LobbyNewGame::ButSelectedRandomPlay() {
    playClick();
    SettingPlayer.randomgamerplayer = !SettingPlayer.randomgamerplayer;
}

void LobbyNewGame::ButReady() {
    playClick();
    Base.ready = !Base.ready;
    times = 0;
    if (!Base.ready) Base.LoadGame = Base.PauseGame = false;
    SettingPlayer.SaveOnlinePlayer();
}

void LobbyNewGame::ToGame() const {
    playClick();
    Loading->setActive(true);
    Base.LoadGame = Base.PauseGame = false;
    SettingPlayer.SaveOnlinePlayer();
    multiplayer().loadRoomScene("Game");
}

void LobbyNewGame::ExitGame() {
    playClick();
    onlineClient().leaveRoom();
}

void LobbyNewGame::RemuvePlayer(int seat) {
    playClick();
    const net::Room* room = onlineClient().room();
    if (!room || seat >= room->playerCount()) return;
    // On the master's own row the button leaves the table.
    if (room->players[seat].number == onlineClient().playerNumber())
        onlineClient().leaveRoom();
    else
        onlineClient().removePlayer(room->players[seat].number);
}

void LobbyNewGame::AddPlayer(int seat) {
    playClick();
    const net::Room* room = onlineClient().room();
    // With 3 places, rows 0 to 2 change nothing, while row 3 and those after it ask for 4.
    if (room && seat >= room->maxPlayers()) onlineClient().setMaxPlayers(room->maxPlayers() + 1);
}

} // namespace Tessavon
