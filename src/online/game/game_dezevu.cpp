#include "online/game/game_dezevu.h"

#include "board/turn.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "flow/game.h"
#include "online/game/move_audit.h"
#include "online/game/player_online.h"
#include "online/online_seats.h"
#include "online/room_name.h"
#include "services/multiplayer.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

const net::Room& currentRoom() {
    static const net::Room none;
    const net::Room* room = onlineClient().room();
    return room ? *room : none;
}

} // namespace

std::string GameDezevu::roomName() const {
    return currentRoom().name;
}

int GameDezevu::playerCount() const {
    return currentRoom().playerCount();
}

int GameDezevu::maxPlayers() const {
    return currentRoom().maxPlayers();
}

void GameDezevu::stopFollowingScenes() {
    onlineClient().setSceneSync(false);
}

void GameDezevu::ExitGame() {
    onlineClient().leaveRoom();
}

void GameDezevu::onFirstFrame() {
    if (!Base.online) {
        object().setActive(false);
        return;
    }
    Base.player = multiplayer().spawnNetworked(PlayerOnline::recipe()).get<PlayerOnline>();
    multiplayer().listen(*this);
    if (onlineClient().isMaster()) {
        onlineClient().setVisible(false);
        onlineClient().setOpen(false);
        takeOwnSeat();
    }
    NomberRoom->text = roomTitle(roomName());
}

void GameDezevu::onFrame() {
    if (!std::exchange(sendMes, true)) beginSetUp();
    PlayerOnline::judgeClaims();
    pulses_.update();
    const bool setUpComplete = askForMissingItems();
    LoadingMessage->setActive(!setUpComplete || Base.Game->nextMoveIndex() + 1 < Base.countCard);
    if (setUpComplete) announceDrawnCard();
    const bool moveRecorded = recordedMove();
    runTurnClock(moveRecorded);
    if (onlineClient().isMaster()) {
        watchRoom();
        moveAudit().publish();
    }
    runCountdown(setUpComplete, moveRecorded);
    showTimers();
}

void GameDezevu::onLeftRoom() {
    const bool seated = std::ranges::count(Base.playerThis, true) > 0;
    if (const char* note = noteOnLeaving(seated)) multiplayer().leaveNote(note);
    // A stranger would otherwise be led back into the room, and removed again, at each visit of the lobby;
    // and the server closes a room that its last player leaves.
    const bool closedBehind = timeRanOut_ && !othersAtTable_;
    if ((holds(RoomEvent::NickNames) && !seated) || closedBehind) {
        SettingPlayer.room.clear();
        SettingPlayer.SaveRoom();
    }
    engine::world().scenes.load("Menu");
}

/// The key of the text that tells the player in the menu why they are there; null if they chose to leave.
/// Only a note that stays true names the way back.
const char* GameDezevu::noteOnLeaving(bool seated) const {
    // The lobby leads back to a game that is not over, as long as the room file names it.
    const bool mayReturn = seated && !SettingPlayer.room.empty();
    switch (onlineClient().departure()) {
    case net::Departure::Asked:
        if (!timeRanOut_ || !mayReturn) return nullptr;
        return othersAtTable_ ? "Online.TimeRanOut" : "Online.TimeRanOutAlone";
    case net::Departure::Removed:
        if (!seated) return "Online.NoSeat";
        return mayReturn ? "Online.RemovedIdle" : nullptr;
    case net::Departure::Lost: return mayReturn ? "Online.LostGame" : "Online.Lost";
    }
    return nullptr;
}

void GameDezevu::onPlayerEntered(const net::Player& player) {
    if (holdsSeat(player.nickName))
        returned_.push_back(player.nickName);
    else
        onlineClient().removePlayer(player.number);
}

void GameDezevu::onPlayerLeft(const net::Player& player) {
    if (onlineClient().isMaster() && holdsSeat(player.nickName) && Base.Stages == Stage::LayCard &&
        !computerToMove())
        restartTurnOfOtherDevice();
}

} // namespace Tessavon
