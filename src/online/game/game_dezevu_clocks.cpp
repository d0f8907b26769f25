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

/// Whether a move is being recorded here. At a low frame rate, a card that this device lays can be recorded,
/// and its areas scored, between two frames of this component; the move is then seen once the card is laid.
bool GameDezevu::recordedMove() {
    const bool cardLaid = Base.Game->selcard > std::exchange(cardsLaid_, Base.Game->selcard);
    if (Base.Stages == Stage::RecordMove) return recordSeen_ = true;
    return cardLaid && !std::exchange(recordSeen_, false);
}

/// The clock runs while the mover's move is awaited, whatever the mover claims, and not while the computer
/// plays for them.
void GameDezevu::runTurnClock(bool moveRecorded) {
    if (moveRecorded) {
        time = 0;
        moverInStepAt_ = -1;
        gamerplay = BaseState::noSeat;
        return clearComputerFlags();
    }
    if (!PlayerOnline::awaitsOnlyTheMover()) return;
    if (gamerplay != Base.gamerplay) {
        time = 0;
        moverInStepAt_ = -1;
        gamerplay = Base.gamerplay;
        clearComputerFlags();
        if (Base.playerThis[gamerplay]) pulses_.restart();
    }
    if (!computerToMove()) time += realFrameTime();
}

/// Whatever the mover's device sends, the turn ends within the patience with an idle player, and a few
/// seconds more for a move that is on its way.
void GameDezevu::watchRoom() {
    const net::Room& room = *onlineClient().room();
    if (room.playerCount() == 1) Base.countCard = Base.Game->setCards.count();
    onlineClient().setOpen(!room.full());
    const net::Player* mover = holderOf(room, Base.gamerplay);
    const PlayerOnline* stream = mover ? PlayerOnline::find(mover->nickName) : nullptr;
    // One who claims moves and never sends them holds the game up no longer than one who idles.
    if (stream && stream->unbackedSeconds() > patience::withIdle)
        return onlineClient().removePlayer(mover->number);
    if (!PlayerOnline::awaitsOnlyTheMover() || computerToMove()) return;
    if (stream && !stream->behind() && moverInStepAt_ < 0) moverInStepAt_ = time;

    const bool claims = stream && stream->claimsUnsent();
    if (!mover) {
        if (time > patience::withAbsent) takeOver();
    } else if ((time > patience::withLagging && (!stream || stream->behind())) ||
               (claims && stream->claimLapsed())) {
        takeOver();
    } else if (time > patience::withIdle + (claims ? patience::withLine : 0)) {
        removeIdleMover(*mover);
    }
}

/// Nobody is taken off the table while their own clock shows time. The master who is to move lets its own
/// clock run out, and leaves as any player whose time is up; its clock runs with the turn's, so this is only
/// a bound. Another mover's device counts its minute from when it took in the last move: if it was seen to
/// hold that move only late in the turn, its clock may still show time, and the computer moves for them.
void GameDezevu::removeIdleMover(const net::Player& mover) {
    if (mover.number == onlineClient().playerNumber())
        timeDisconnect = 0;
    else if (moverInStepAt_ < 0 || time - moverInStepAt_ < secondsPerMove)
        takeOver();
    else
        onlineClient().removePlayer(mover.number);
}

/// The clock keeps its time, so that the turn ends in time even if the computer's move gives way to another.
void GameDezevu::takeOver() {
    if (computerToMove() || Base.Game->load) return;
    SettingPlayer.comp[Base.gamerplay] = true;
    restartTurnOfOtherDevice();
}

void GameDezevu::restartTurnOfOtherDevice() {
    if (!Base.playerThis[Base.gamerplay] && !Base.Game->load) Base.Stages = Stage::StartTurn;
}

void GameDezevu::runCountdown(bool setUpComplete, bool moveRecorded) {
    // It runs only while the player whose turn it is could move here, so that nothing that another device
    // sends or claims can run it out.
    const bool couldMove = stageIsTimed() && inStep() && !Base.Game->load;
    if (couldMove && nextMover()) timeOwnReturn();
    if (setUpComplete && couldMove) timeDisconnect = std::max(timeDisconnect - realFrameTime(), 0.0F);
    if (moveRecorded) clockUnknown_ = false;
    if (setUpComplete && moveRecorded) timeDisconnect = secondsPerMove;
    if (Base.playerThis[Base.gamerplay] && timeDisconnect == 0) {
        timeRanOut_ = true;
        othersAtTable_ = playerCount() > 1;
        ExitGame();
    }
}

/// A player who comes back to a running game on their own turn has half a minute for it, from when their
/// device is in step. The turn began before, so the master will not wait the whole of a turn for them. On
/// another's turn the device cannot tell how much of it is left, and shows no clock until the next move.
void GameDezevu::timeOwnReturn() {
    const bool running = Base.continueonline || !Base.Game->setCards.empty();
    if (std::exchange(backInStep_, true) || !running) return;
    if (Base.playerThis[Base.gamerplay])
        timeDisconnect = std::min(timeDisconnect, secondsAfterRejoin);
    else
        clockUnknown_ = true;
}

/// The device of a player who came back has caught up, and is being sent the drawn card. If the turn is
/// theirs, every other device counts the same half minute as theirs does.
void GameDezevu::timeReturnOf(const std::string& nickName) {
    if (std::erase(returned_, nickName) == 0 || !backInStep_ || !stageIsTimed()) return;
    if (seatHeldBy(Base.gamerplay, nickName)) timeDisconnect = std::min(timeDisconnect, secondsAfterRejoin);
}

void GameDezevu::showTimers() const {
    const bool known = backInStep_ && !clockUnknown_;
    const bool running = stageIsTimed() && Base.countCard <= Base.Game->nextMoveIndex() && known;
    for (int seat = 0; seat < seatCount; ++seat) {
        Timer[seat]->object().parent()->setActive(running && seat == Base.gamerplay);
        Timer[seat]->text = countdownText(timeDisconnect);
    }
}

} // namespace Tessavon
