/*
 * Judges the trial that lies on the board and leaves its score and planned figure on the cell.
 * Each advice object gets a fresh `Trial` and a reference to the one score, so the judgements add
 * up. Pieces are judged one by one, and the figure is planned last, because it compares the values
 * that the pieces hold in `comptestscore`.
 */
#include "bots/advice/field_advice.h"
#include "bots/advice/forest_advice.h"
#include "bots/advice/hole_advice.h"
#include "bots/advice/hut_advice.h"
#include "bots/advice/river_advice.h"
#include "bots/player_bot.h"
#include "engine/world.h"

namespace Tessavon {
namespace {

/// A second piece of the card in one area is one more piece to score, if the area is the seat's.
float secondPieceValue(Colliders& piece) {
    constexpr float forestPiece = 2;
    constexpr float riverPiece = 1;
    // An own forest gives 2 and any other closable own area 1. Areas that cannot be closed, or
    // that are shared or led by others, give nothing.
    if (!piece.closable() || piece.BusyCollider() != Majority::Own) return 0;
    return piece.typecollider == AreaKind::Forest ? forestPiece : riverPiece;
}

bool sendsOwnHunterHome(Colliders& area) {
    if (!area.closable() || !area.trigs.empty()) return false;
    // The hunters are counted anew before `NomberPlayer` is read, since the trial card may just
    // have joined areas.
    area.CalculationPlayers();
    return area.NomberPlayer[Base.gamerplay] > 0;
}

} // namespace

Trial PlayerBot::trial() const {
    return {game(), *game().Newcard, levelToMove(), addgamer, returnGamer, foresight()};
}

void PlayerBot::judgeTrial() {
    Newcard = game().Newcard;
    // The extra hunters are counted first because `trial()` copies `addgamer` into every `Trial`,
    // where `huntersInHand` adds it.
    CheckAddGamer();
    DifficultClose();
    CheckReturnGamer();
    for (int i = 0; i < Newcard->ConstantCollider.count(); ++i)
        judgePiece(i);
    planFigure();
}

void PlayerBot::CheckAddGamer() {
    addgamer = 0;
    for (const Ref<Colliders>& piece : Newcard->ConstantCollider)
        addgamer += piece->AdditionalGamer.count();
}

void PlayerBot::CheckReturnGamer() {
    // `sparesLastHunter`, which reads the result, asks for an expert as well.
    if (levelToMove() < Level::Expert) return;
    returnGamer = std::ranges::any_of(Newcard->areas(),
                                      [](const Ref<Colliders>& area) { return sendsOwnHunterHome(*area); });
}

void PlayerBot::judgePiece(int i) {
    Colliders& piece = *Newcard->ConstantCollider[i];
    // An inactive piece has its area judged through another piece of the card. Full advice here
    // would count that area twice.
    if (!piece.object().active()) {
        trialScore() += secondPieceValue(piece);
        return;
    }
    switch (piece.typecollider) {
    case AreaKind::Forest: return ForestFixUp(i);
    case AreaKind::River: return RiverFixUp(i);
    case AreaKind::Field: return FieldFixUp(i);
    case AreaKind::Hut: return PackRiverFixUp(i);
    default: return;
    }
}

void PlayerBot::planFigure() {
    float bestValue = 0;
    for (const Ref<Colliders>& piece : Newcard->ConstantCollider)
        bestValue = std::max(bestValue, piece->comptestscore);
    // Values of 0 or less never win, so the trial then keeps its score and plans no figure.
    if (bestValue == 0) return;

    List<int> best;
    // Equal values share the choice: 3, 0, 3 picks the first or the third piece at random and adds
    // 3 to the score. The exact comparison works because `bestValue` is a copy of one of these
    // values.
    for (int i = 0; i < Newcard->ConstantCollider.count(); ++i)
        if (Newcard->ConstantCollider[i]->comptestscore == bestValue) best.push_back(i);
    SelectFreeCell->selectgamer[rotfreecell][engine::world().random.pick(best)] = true;
    trialScore() += bestValue;
}

void PlayerBot::ForestFixUp(int i) {
    ForestAdvice(trial(), i, trialScore()).weigh();
}

void PlayerBot::RiverFixUp(int i) {
    RiverAdvice(trial(), i, trialScore()).weigh();
}

void PlayerBot::FieldFixUp(int i) {
    FieldAdvice(trial(), i, trialScore()).weigh();
}

void PlayerBot::PackRiverFixUp(int i) {
    HutAdvice(trial(), i, trialScore()).weigh();
}

void PlayerBot::DifficultClose() {
    HoleAdvice(trial(), trialScore()).weigh(cellsInPlay());
}

List<Ref<FreeCell>> PlayerBot::cellsInPlay() const {
    // A copy, because the search counts through `freecells` and must not find the newly opened
    // cells in it.
    List<Ref<FreeCell>> cells = freecells;
    cells.insert(cells.end(), SelectFreeCell->freecell.begin(), SelectFreeCell->freecell.end());
    return cells;
}

} // namespace Tessavon
