/*
 * Searches for the computer's move, one trial at a time. `GoComp` creates the card and lists the
 * cells, which are then tried from the last to the first, each in its fitting rotations.
 * `onFixedStep` judges the position set up earlier and only then moves the card on, so that the
 * contacts can settle in between. The scores stay on the cells until none is left to try;
 * `EndComp` then compares them, lays the card for good and hands over to the game.
 */
#include "board/turn.h"
#include "bots/player_bot.h"
#include "engine/guarded.h"
#include "engine/world.h"
#include "flow/card_box.h"

namespace Tessavon {
namespace {

/// A whole fixed step, with its contacts, must lie between moving the card and judging it.
constexpr int stepsToSettle = 2;

/// How far below the best trial a move may score.
float tolerance(Level level) {
    // With a best score of 512, a novice may play anything from 504 and a casual player from 508.
    // Stronger levels choose only among trials that tie for the best.
    switch (level) {
    case Level::Novice: return 8;
    case Level::Casual: return 4;
    default: return 0;
    }
}

} // namespace

// The advice on holes measures the game against the base deck, whose first reading would stall a search.
void PlayerBot::onCreate() {
    cardBox().set(CardSetId::Base);
}

bool PlayerBot::mayAct() const {
    return playerNomber == Base.gamerplay && Base.io >= stepsToSettle && computerToMove() && !heldByPause();
}

void PlayerBot::GoComp() {
    Newcard = game().Newcard = Card::create(game().drawnCard());
    Newcard->setOpacity(0);
    // The cell of the last turn has long gone back to the pool, and may stand anywhere by now.
    SelectFreeCell = nullptr;
    freecells = FreeCell::all();
    lenghtfreecell = freecells.count();
    NewPosTestCard();
}

void PlayerBot::onFixedStep() {
    if (!Base.testcomp || !mayAct()) return;
    try {
        // The order matters: the judgement reads the contacts of the present position, which
        // `resetPieces` and the next move disturb. Setting `Base.io` to 0 last makes `mayAct`
        // refuse until the moved card has settled.
        judgeTrial();
        Newcard->resetPieces();
        nextTrial();
        Base.io = 0;
    } catch (const std::exception& error) {
        // An exception ends here with a log entry and a pause, so it does not leave the step.
        engine::logException(error);
        game().AnimPause();
    }
}

void PlayerBot::nextTrial() {
    if (turnToRotationFrom(rotfreecell + 1)) return;
    --lenghtfreecell;
    NewPosTestCard();
}

void PlayerBot::NewPosTestCard() {
    for (; lenghtfreecell > 0; --lenghtfreecell) {
        FreeCell& cell = *freecells[lenghtfreecell - 1];
        cell.ResetFreeCell();
        // Notes are cleared before the cell can be skipped, so no scores of an earlier turn linger
        // on it.
        clearNotes(cell);
        if (!cell.comformity) continue;
        moveCardTo(cell);
        turnToRotationFrom(0);
        // The count is not lowered here: the cell under trial stays the last one counted until
        // `nextTrial` is through with its rotations.
        return;
    }
    EndComp();
}

void PlayerBot::clearNotes(FreeCell& cell) const {
    for (int rotation = 0; rotation < rotationCount; ++rotation) {
        cell.scorecard[rotation] = cell.comformity && cell.rot[rotation] ? neutralScore : 0;
        // One entry for each piece of this card, so that `planFigure` can set its choice by index.
        cell.selectgamer[rotation].assign(Newcard->ConstantCollider.size(), false);
    }
}

void PlayerBot::moveCardTo(FreeCell& cell) {
    SelectFreeCell = cell;
    game().chooseCell(cell);
    cell.NewFreeCell();
    Newcard->object().setPosition(cell.position());
    // `turnToRotationFrom` reads the rotations from the card, so they must be copied before it is
    // called.
    Newcard->rot = cell.rot;
    Newcard->resetPieces();
}

bool PlayerBot::turnToRotationFrom(int first) {
    for (rotfreecell = first; rotfreecell < rotationCount; ++rotfreecell) {
        if (!Newcard->rot[rotfreecell]) continue;
        Newcard->turnTo(rotfreecell);
        return true;
    }
    // `rotfreecell` now equals `rotationCount`, one past the last score, and must not be used as
    // an index until another cell is begun.
    return false;
}

void PlayerBot::EndComp() {
    // Stops `onFixedStep` from judging any further.
    Base.testcomp = false;
    game().CheckActiv("");
    const List<Placement> placements = goodPlacements();
    const Placement chosen = engine::world().random.pick(placements);

    // The last trial left the card elsewhere. Moving it also makes `SelectFreeCell` the chosen
    // cell, where `setPlannedFigure` looks up the plan.
    moveCardTo(*chosen.cell);
    Newcard->turnTo(chosen.rotation);
    Newcard->setOpacity(1);
    game().markLastCard(Newcard->position());
    game().SelectCard();
}

List<PlayerBot::Placement> PlayerBot::goodPlacements() const {
    List<Placement> placements;
    for (const Ref<FreeCell>& cell : freecells) {
        if (!cell || !cell->CheckComformity()) continue;
        for (int rotation = 0; rotation < rotationCount; ++rotation)
            if (cell->rot[rotation]) placements.push_back({cell.get(), rotation});
    }
    // Both the maximum below and the random pick need at least one placement.
    if (placements.empty()) throw std::logic_error("The computer was started with a card that fits nowhere");

    const auto scoreOf = [](Placement placement) { return placement.cell->scorecard[placement.rotation]; };
    const float goodEnough = scoreOf(std::ranges::max(placements, {}, scoreOf)) - tolerance(levelToMove());
    // The best placement passes its own limit, as the tolerance is not negative, so the list
    // cannot become empty.
    std::erase_if(placements, [&](Placement placement) { return scoreOf(placement) < goodEnough; });
    return placements;
}

} // namespace Tessavon
