/*
 * Works through the moves queued in setCards, one stage at a time. receiveMove appends a move, and
 * replayCard takes the one at nextMoveIndex into setCard, checks it, then draws and lays the card
 * or passes it over. Later stages finish the same setCard through replayTakeBack and replayFigure
 * while load is set. A step that finds a fault ends in refuseMove, which cuts the queue back to
 * that index and restores the earlier drawn card. How far the queue is ahead decides whether the
 * animations are shortened.
 */
#include "flow/game.h"
#include "platform/log.h"
#include "state/setting_player.h"
#include "state/settings.h"

#include <fmt/core.h>

// Online, the moves of the other devices are replayed through the same steps as a player's own. Each
// step checks that a player could have made it.

namespace Tessavon {
namespace {

/// Why the drawn card may not go where the move puts it; empty if it may.
std::string_view faultOfPlace(const SetCard& move) {
    if (move.isDiscard()) {
        // A discard is legal only while no free cell takes the drawn card, so a single fitting
        // cell is enough to refuse it.
        const auto fits = [](const Ref<FreeCell>& cell) { return cell->CheckComformity(); };
        return std::ranges::any_of(FreeCell::all(), fits) ? "the discarded card fits" : "";
    }
    const Vec2 position(move.positionX, move.positionY);
    FreeCell* cell = position == cellOf(position) ? FreeCell::find({position, 0}) : nullptr;
    if (!cell) return "there is no free cell";
    const bool turnable = move.rotationZ >= 0 && move.rotationZ < rotationCount;
    // turnable is tested first, so rot is not indexed with a rotation outside its range.
    return turnable && cell->CheckComformity() && cell->rot[move.rotationZ] ? "" : "the card does not fit";
}

} // namespace

void Game::receiveMove(const SetCard& move) {
    const bool recordingOwn = Base.Stages == Stage::RecordMove && !moveWaiting();
    // A refused move that arrives again is dropped while the same index is still open; otherwise
    // it would be drawn and refused over and over.
    if (recordingOwn || (nextMoveWasRefused() && refused_.contains(move))) return;
    setCards.push_back(move);
    yieldToWaitingMove();
}

// The recorded move stands, so whatever this device has begun in its place is undone.
void Game::yieldToWaitingMove() {
    const bool uncommitted = Base.Stages != Stage::RecordMove && Base.Stages != Stage::ScoreAreas;
    if (moveWaiting() && (Newcard || Base.testcomp) && uncommitted && !load) AnimPause();
}

/// What came after the move rests on it, and goes too.
void Game::refuseMove(std::string_view fault) {
    platform::logWarning(
        fmt::format("Move {} ({}) is illegal: {}", nextMoveIndex(), setCard.cardsName, fault));
    // refused_ belongs to one index. The exchange stores the current index and yields the previous
    // one, so the list is emptied once the game has moved on.
    if (std::exchange(refusedAt_, nextMoveIndex()) != nextMoveIndex()) refused_.clear();
    refused_.push_back(setCard);
    // With five moves queued and the one at index 3 refused, the first three stay.
    setCards.resize(nextMoveIndex());
    Base.countCard = std::min(Base.countCard, setCards.count());
    AnimPause();
    draw(drawnBeforeReplay_);
    load = false;
}

void Game::replayCard() {
    load = true;
    SettingPlayer.comp[Base.gamerplay] = false;
    setCard = setCards[nextMoveIndex()];
    // Kept before draw replaces it, since refuseMove puts this card back.
    drawnBeforeReplay_ = Base.SelectCard;
    const std::optional<int> index = findInDeck(setCard.cardsName);
    if (!index || !mayBeDrawn(*index)) return refuseMove("that card cannot be drawn");
    draw(*index);
    if (const std::string_view fault = faultOfPlace(setCard); !fault.empty()) return refuseMove(fault);
    if (setCard.isDiscard()) return replayDiscard();
    destroycardnofreecell = false;
    NewCard(setCard);
    SelectCard();
}

void Game::replayDiscard() {
    removeFromDeck(Base.SelectCard);
    ++destroyCard;
    destroycardnofreecell = true;
    NewCards();
    destroycardnofreecell = false;
}

void Game::NewCard(const SetCard& move) {
    const Vec3 position(move.positionX, move.positionY, 0);
    if (FreeCell* cell = FreeCell::find(position)) chooseCell(*cell);
    putDrawnCardAt(position);
    Newcard->turnTo(move.rotationZ);
}

void Game::replayTakeBack() {
    // setGamer toggles the marker nearest to the point, just as a tap would, and SelectGamer then
    // goes on with the turn.
    if (setCard.typeBonus == SetCard::takeBack) setGamer({setCard.parX, setCard.parY, 0});
    SelectGamer();
}

void Game::replayFigure() {
    if (setCard.typeBonus != (remuveGamers.empty() ? SetCard::noBonus : SetCard::takeBack))
        return refuseMove("no such figure can be taken back");
    if (const int piece = setCard.gamerNomber; piece != SetCard::noFigure) {
        if (piece < 0 || piece >= Newcard->selectgamer.count() || !Newcard->selectgamer[piece])
            return refuseMove("no figure can be set there");
        Newcard->setGamer(Newcard->ConstantCollider[piece]->posGamer->position());
    }
    SelectGamer();
}

void Game::paceTurn() {
    // With five moves queued and index 2 next, three are behind and the turn is hurried; one or
    // two are replayed at the normal pace, and none clears load.
    const int movesBehind = setCards.count() - nextMoveIndex();
    load = movesBehind > 0;
    if (movesBehind > 2)
        hurry();
    else
        ResetSettingAnim();
}

void Game::paceFigureStep() {
    const int movesBehind = Base.countCard - nextMoveIndex();
    if (movesBehind > 1)
        hurry();
    else if (movesBehind == 1)
        ResetSettingAnim();
}

void Game::hurry() {
    Settings.Sound = Settings.AnimationColliders = Settings.LookClossed = Settings.Vibration = false;
    timeanimationMax = 0;
}

} // namespace Tessavon
