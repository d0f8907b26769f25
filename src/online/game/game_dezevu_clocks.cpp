#include "board/turn.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "flow/game.h"
#include "online/game/game_dezevu.h"
#include "online/game/patience.h"
#include "online/game/player_online.h"
#include "online/online_seats.h"
#include "services/multiplayer.h"
#include "state/setting_player.h"

#include <fmt/core.h>

#include <cmath>

namespace Tessavon {
namespace {

/// Whether the game is waiting for the seat to move.
bool stageIsTimed() {
    switch (Base.Stages) {
    case Stage::StartTurn:
    case Stage::LayCard:
    case Stage::CheckCard:
    case Stage::TakeBack:
    case Stage::SetFigure: return true;
    default: return false;
    }
}

bool lagsBehind(const net::Player& player) {
    const PlayerOnline* stream = PlayerOnline::find(player.nickName);
    return !stream || stream->countCard != Base.player->countCard;
}

/// In place, since the turn controller holds the same flags.
void clearComputerFlags() {
    SettingPlayer.comp.items().fill(false);
}

float realFrameTime() {
    return engine::world().clock.realFrameTime();
}

} // namespace

std::string countdownText(float seconds) {
    return fmt::format("0:{:02}", std::lrint(seconds));
}

void GameDezevu::runTurnClock() {
    if (Base.Stages == Stage::RecordMove) {
        time = 0;
        gamerplay = BaseState::noSeat;
        return clearComputerFlags();
    }
    if (!stageIsTimed() || !inStep()) return;
    time += realFrameTime();
    if (gamerplay == Base.gamerplay) return;
    time = 0;
    gamerplay = Base.gamerplay;
    clearComputerFlags();
    if (Base.playerThis[gamerplay]) pulses_.restart();
}

void GameDezevu::watchRoom() {
    const net::Room& room = *onlineClient().room();
    if (room.playerCount() == 1) Base.countCard = Base.Game->setCards.count();
    onlineClient().setOpen(!room.full());
    const net::Player* mover = holderOf(room, Base.gamerplay);
    const PlayerOnline* stream = mover ? PlayerOnline::find(mover->nickName) : nullptr;
    // One who claims moves and never sends them holds the game up no longer than one who idles.
    if (stream && stream->unbackedSeconds() > patience::withIdle)
        return onlineClient().removePlayer(mover->number);
    if (!stageIsTimed() || !inStep()) return;

    if (!mover) {
        if (time > patience::withAbsent) takeOver();
    } else if ((time > patience::withLagging && lagsBehind(*mover)) || (stream && stream->claimLapsed())) {
        takeOver();
    } else if (time > patience::withIdle) {
        onlineClient().removePlayer(mover->number);
    }
}

void GameDezevu::takeOver() {
    time = 0;
    if (computerToMove() || Base.Game->load) return;
    SettingPlayer.comp[Base.gamerplay] = true;
    restartTurnOfOtherDevice();
}

void GameDezevu::restartTurnOfOtherDevice() {
    if (!Base.playerThis[Base.gamerplay] && !Base.Game->load) Base.Stages = Stage::StartTurn;
}

void GameDezevu::runCountdown(bool setUpComplete) {
    // It runs only while the player whose turn it is could move here, so that nothing that another device
    // sends or claims can run it out.
    if (setUpComplete && stageIsTimed() && inStep() && !Base.Game->load)
        timeDisconnect = std::max(timeDisconnect - realFrameTime(), 0.0F);
    if (setUpComplete && Base.Stages == Stage::RecordMove) timeDisconnect = secondsPerMove;
    if (Base.playerThis[Base.gamerplay] && timeDisconnect == 0) {
        timeRanOut_ = true;
        ExitGame();
    }
}

void GameDezevu::showTimers() const {
    const bool running = stageIsTimed() && Base.countCard <= Base.Game->nextMoveIndex();
    for (int seat = 0; seat < seatCount; ++seat) {
        Timer[seat]->object().parent()->setActive(running && seat == Base.gamerplay);
        Timer[seat]->text = countdownText(timeDisconnect);
    }
}

} // namespace Tessavon
