/*
 * Carries the drawn card through the stages of a move: laid on a chosen cell, confirmed, given its
 * figure and committed. NewCard() may run repeatedly to shift the card, SelectCard() hands it to
 * the check, and SelectGamer() commits it. Until commitMove(), SelectFreeCell and
 * framesBeforeMove_ hold what is needed to put the board back; committing clears both.
 */
#include "board/turn.h"
#include "board/tutorial.h"
#include "flow/control_camera.h"
#include "flow/game.h"

// The way of the drawn card from a free cell to its place on the board and in the move list.

namespace Tessavon {

void Game::NewCard(float x, float y, const Rotations& rot, FreeCell& cell) {
    playTapSound();
    chooseCell(cell);
    putDrawnCardAt({x, y, 0});
    Newcard->rot = rot;
    Newcard->RotStartSet();
    // A tap on the visible corner of a cell must not leave the card and its figure spots under the interface.
    boardCamera().bringIntoView({x, y});
}

void Game::chooseCell(FreeCell& cell) {
    // The earlier cell is shown before the new one is hidden, so choosing the same cell twice
    // still leaves it hidden.
    if (SelectFreeCell) SelectFreeCell->object().setActive(true);
    SelectFreeCell = cell;
    cell.object().setActive(false);
}

void Game::putDrawnCardAt(Vec3 position) {
    // Only the first choice of a move creates the card; later ones shift it.
    if (!Newcard) Newcard = Card::create(drawnCard());
    Newcard->object().setPosition(position);
    markLastCard(position);
}

void Game::markLastCard(Vec3 position) {
    // Saved once per move: if the frame stood at x = 1 and the card is tried at 2 and then 3,
    // unmarkLastCard() still returns it to 1.
    if (!framesBeforeMove_)
        framesBeforeMove_ = {LastCardGamer[Base.gamerplay]->position(),
                             LastBonusCardGamer[Base.gamerplay]->position()};
    // A general card moves its own frame and sends the bonus frame out of sight. A bonus card
    // leaves the general frame where it is, so both can show.
    const bool bonus = bonusCardDrawn();
    if (!bonus) LastCardGamer[Base.gamerplay]->setPosition(position);
    LastBonusCardGamer[Base.gamerplay]->setPosition(bonus ? position : outOfSight);
}

void Game::unmarkLastCard() {
    if (!framesBeforeMove_) return;
    LastCardGamer[Base.gamerplay]->setPosition(framesBeforeMove_->first);
    LastBonusCardGamer[Base.gamerplay]->setPosition(framesBeforeMove_->second);
    framesBeforeMove_.reset();
}

void Game::SelectCard() {
    if (Base.Stages != Stage::LayCard || !Newcard) return;
    Newcard->resetPieces();
    Base.io = 0;
    Base.Stages = Stage::CheckCard;
    advanceTutorialAt(TutorialStep::confirmCard);
}

void Game::offerFigures() {
    Base.Stages = Stage::SetFigure;
    Newcard->SelectCard();
}

// A move with a take-back needs two confirmations: the first leads on to the figure, the second
// commits.
void Game::SelectGamer() {
    if (Base.Stages == Stage::TakeBack) {
        confirmTakeBack();
        offerFigures();
    } else if (Base.Stages == Stage::SetFigure) {
        advanceTutorialAt(TutorialStep::confirmFigure);
        commitMove();
    }
}

void Game::NoSelectGamer() {
    if (Base.Stages != Stage::SetFigure && Base.Stages != Stage::TakeBack) return;
    Newcard->NoSelectGamer();
    // This matters in SetFigure too, since a take-back confirmed earlier may still be pending
    // there.
    cancelTakeBack();
    // Clearing the flag along with the count returns the extra figure once, so laying the card
    // again cannot pile them up.
    if (std::exchange(additionalGamer, false)) --Base.FreeGamer[Base.gamerplay];
    Base.Stages = Stage::LayCard;
}

void Game::commitMove() {
    Newcard->settings = false;
    Newcard->IconRotation->setActive(false);
    Newcard->SelectGamer();
    for (const Ref<Feature>& feature : Newcard->features)
        if (feature->tag != FeatureTag::Stonhang) feature->object().setLayer(Layer::laidFeature);
    SelMinMax(*Newcard);
    framesBeforeMove_.reset();
    useUpChosenCell();
    // The card must still be in its deck slot here, as drawnCard() throws on an empty one;
    // NextCard() takes it out later.
    removeFromClass(drawnCard());
    commitTakeBack();
    Base.io = 0;
    Base.Stages = Stage::RecordMove;
}

void Game::useUpChosenCell() {
    const Ref<FreeCell> cell = std::exchange(SelectFreeCell, nullptr);
    if (!cell) return;
    cell->object().setActive(true);
    cell->NewFreeCell();
    cell->Remuve();
}

void Game::SelMinMax(const Card& placed) {
    const Vec3 position = placed.position();
    Base.Xmin = std::min(Base.Xmin, position.x);
    Base.Xmax = std::max(Base.Xmax, position.x);
    Base.Ymin = std::min(Base.Ymin, position.y);
    Base.Ymax = std::max(Base.Ymax, position.y);
}

void Game::NextStepOnline() {
    // With 4 cards laid and 1 discard recorded, this move has index 5. A list of 6 already holds
    // it, as when it is being replayed, and must not get it twice.
    if (setCards.count() > nextMoveIndex()) return;
    const Vec3 takenBack = remuveGamerOnline.value_or(Vec3());
    setCard = {.cardsName = drawnCard().name,
               .cardsNomber = Base.SelectCard,
               .positionX = Newcard->position().x,
               .positionY = Newcard->position().y,
               .rotationZ = Newcard->r,
               .gamerNomber = Newcard->nombergamer,
               .typeBonus = remuveGamerOnline ? SetCard::takeBack : SetCard::noBonus,
               .parX = takenBack.x,
               .parY = takenBack.y};
    setCards.push_back(setCard);
}

} // namespace Tessavon
