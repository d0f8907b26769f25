/*
 * Brings every device to the same first seat, seat details and drawn card. The master raises the
 * fixed items as cached events when set-up begins. Any other device can ask it through
 * askForMissingItems for whatever it does not hold yet, and the drawn card comes last, once the
 * fixed items are held and its move list is in step. Requests and answers both arrive in onEvent,
 * and the marks set by markHeld decide what is still asked for and which later copies are ignored.
 */
#include "board/turn.h"
#include "flow/game.h"
#include "online/game/game_dezevu.h"
#include "online/game/move_audit.h"
#include "online/game/player_online.h"
#include "online/online_seats.h"
#include "services/multiplayer.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

/// The items that never change during a game.
constexpr std::array fixedItems{RoomEvent::FirstSeat, RoomEvent::Names, RoomEvent::Icons, RoomEvent::Colors,
                                RoomEvent::NickNames};

bool drawnCardInDeck() {
    return Base.Game->card[Base.SelectCard] != nullptr;
}

// Sets the current seat as well as the starting one, so it may run only before the first turn:
// later it would hand the turn back to the starter.
void setFirstSeat(int seat) {
    Base.gamerplaystart = Base.gamerplay = seat;
    markHeld(RoomEvent::FirstSeat);
}

void receiveFirstSeat(const net::Event& event) {
    int seat = BaseState::noSeat;
    if (!event.fromMaster || !event.payload.read(seat) || seat < 0 || seat > Base.totalplay) return;
    // Only the first answer counts, since a repeated or cached event would reset the current seat
    // in mid-game.
    if (Base.gamerplaystart == BaseState::noSeat) setFirstSeat(seat);
}

// With no card to name and cards left, this sends nothing and has one drawn anew; the asker gets
// its answer from a later request.
void answerWithDrawnCard() {
    markHeld(RoomEvent::DrawnCard);
    if (drawnCardInDeck())
        onlineClient().raiseEvent(codeOf(RoomEvent::DrawnCard), Base.SelectCard, net::Receivers::All);
    else if (!deckUsedUp())
        Base.Stages = Stage::Redraw;
}

void ask(RoomEvent item) {
    onlineClient().raiseEvent(codeOf(RoomEvent::Ask), codeOf(item), net::Receivers::Master);
}

std::string nickNameOf(const net::Event& event) {
    const net::Player* sender = onlineClient().room()->find(event.sender);
    return sender ? sender->nickName : "";
}

bool sentByMover(const net::Event& event) {
    return seatHeldBy(Base.gamerplay, nickNameOf(event));
}

void swapDrawnCard(int index) {
    if (Base.Game->Newcard) Base.Game->AnimPause();
    Base.Game->draw(index);
    Base.Game->NewCardsTest();
}

} // namespace

void GameDezevu::takeOwnSeat() {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!seatHeldBy(seat, onlineClient().nickName())) continue;
        Base.playerThis[seat] = true;
        Base.playerNomber = seat;
    }
}

void GameDezevu::beginSetUp() {
    // After a disputed list, the seats are already known: marking them held first keeps them from
    // being asked for again, and the agreed moves become the list to replay.
    if (const auto restart = moveAudit().begin()) {
        std::ranges::for_each(fixedItems, markHeld);
        setFirstSeat(restart->firstSeat);
        takeOwnSeat();
        Base.Game->setCards = restart->agreed;
    }
    std::ranges::for_each(fixedItems, SendParameters);
}

void GameDezevu::SendParameters(RoomEvent item) {
    if (!onlineClient().isMaster()) return;
    if (item == RoomEvent::DrawnCard) return answerWithDrawnCard();
    // The item may be any number that another device sent, so one that is not known is dropped
    // here.
    if (std::ranges::count(fixedItems, item) == 0) return;
    if (item == RoomEvent::FirstSeat) {
        if (!holds(item)) setFirstSeat(Base.gamerplay);
        // The starting seat is sent, not the current one, which moves on with the turns.
        return onlineClient().raiseCachedEvent(codeOf(item), Base.gamerplaystart);
    }
    // A device that became master before it was sent the seats has only its own waiting room's to go by.
    if (item == RoomEvent::NickNames) takeOwnSeat();
    markHeld(item);
    onlineClient().raiseCachedEvent(codeOf(item), seatPayload(item));
}

// True when nothing had to be asked for. With only the icons missing, it asks for them, leaves the
// drawn card for a later call and returns false.
bool GameDezevu::askForMissingItems() {
    bool complete = true;
    for (const RoomEvent item : fixedItems) {
        if (holds(item)) continue;
        ask(item);
        complete = false;
    }
    // A device that is still replaying the game would only be told a card that it could not take yet.
    if (!complete || holds(RoomEvent::DrawnCard) || Base.Stages != Stage::LayCard || !inStep() ||
        !nextMover())
        return complete;
    ask(RoomEvent::DrawnCard);
    return false;
}

/// The master answers whoever has just caught up. If the mover came back, that is most likely them; if not,
/// whoever came back has caught up on another's turn.
void GameDezevu::noteAnswerOfMaster() {
    const std::string& mover = SettingPlayer.nickName[Base.gamerplay];
    if (std::ranges::count(returned_, mover) > 0)
        timeReturnOf(mover);
    else
        returned_.clear();
}

void GameDezevu::announceDrawnCard() {
    if (Base.Stages == Stage::LayCard && Base.playerThis[Base.gamerplay] && inStep() && drawnCardInDeck())
        onlineClient().raiseEvent(codeOf(RoomEvent::DrawnCard), Base.SelectCard, net::Receivers::Others);
}

void GameDezevu::onEvent(const net::Event& event) {
    switch (const auto code = static_cast<RoomEvent>(event.code)) {
    case RoomEvent::Ask:
        if (const int* item = event.payload.as<int>()) {
            if (*item == codeOf(RoomEvent::DrawnCard) && onlineClient().isMaster())
                timeReturnOf(nickNameOf(event));
            SendParameters(static_cast<RoomEvent>(*item));
        }
        return;
    case RoomEvent::FirstSeat: return receiveFirstSeat(event);
    case RoomEvent::Names:
    case RoomEvent::Icons:
    case RoomEvent::Colors:
    case RoomEvent::NickNames:
        // The seats can be searched for this device's nick name only once the names have been
        // taken in.
        if (!holds(code) && takeSeatItem(event) && code == RoomEvent::NickNames) takeOwnSeat();
        return;
    case RoomEvent::DrawnCard: return receiveDrawnCard(event);
    case RoomEvent::MoveDigest:
        if (event.fromMaster) moveAudit().check(event.payload);
        return;
    }
}

void GameDezevu::receiveDrawnCard(const net::Event& event) {
    int index = 0;
    if (!event.payload.read(index) || !(event.fromMaster || sentByMover(event))) return;
    if (event.fromMaster && !onlineClient().isMaster()) noteAnswerOfMaster();
    // The same card needs no swap, so it counts as held even on a device that is out of step.
    if (index == Base.SelectCard) return markHeld(RoomEvent::DrawnCard);
    if (!inStep() || Base.Stages != Stage::LayCard || computerToMove()) return;

    if (holds(RoomEvent::DrawnCard)) {
        // A card already held is replaced only on another's turn; the mover keeps their own.
        if (!Base.playerThis[Base.gamerplay] && Base.Game->mayBeDrawn(index)) swapDrawnCard(index);
    } else if (Base.Game->nextMoveIndex() >= Base.countCard) {
        // With 8 records known and index 7 still to be applied, the card is ignored and stays
        // unheld, so it is asked for again. One that may not be drawn is still marked held, which
        // ends the asking.
        if (Base.Game->mayBeDrawn(index)) swapDrawnCard(index);
        markHeld(RoomEvent::DrawnCard);
    }
}

} // namespace Tessavon
