#include "flow/game.h"
#include "state/settings.h"

// Online, the moves of the other devices are replayed through the same steps as a player's own.

namespace Tessavon {

// The recorded move stands, so whatever this device has begun in its place is undone.
void Game::yieldToWaitingMove() {
    const bool uncommitted = Base.Stages != Stage::RecordMove && Base.Stages != Stage::ScoreAreas;
    if (moveWaiting() && Newcard && uncommitted && !load) AnimPause();
}

void Game::replayCard() {
    load = true;
    setCard = setCards[nextMoveIndex()];
    draw(findInDeck(setCard.cardsName).value_or(setCard.cardsNomber));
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
    if (setCard.typeBonus == SetCard::takeBack) setGamer({setCard.parX, setCard.parY, 0});
    SelectGamer();
}

void Game::replayFigure() {
    if (setCard.gamerNomber != SetCard::noFigure)
        Newcard->setGamer(Newcard->ConstantCollider[setCard.gamerNomber]->posGamer->position());
    SelectGamer();
}

void Game::paceTurn() {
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
