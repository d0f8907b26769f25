#include "bots/card_counter.h"
#include "bots/player_bot.h"
#include "engine/world.h"

namespace Tessavon {

void PlayerBot::onFrame() {
    if (!mayAct()) return;
    if (Base.Stages == Stage::SetFigure)
        setPlannedFigure();
    else if (Base.Stages == Stage::TakeBack)
        answerShaman();
}

void PlayerBot::setPlannedFigure() {
    // There is no plan for a card that a person laid before the computer took the seat over.
    const bool planned = Newcard && Newcard == game().Newcard;
    for (int i = 0; planned && i < Newcard->ConstantCollider.count(); ++i) {
        // With no figure on offer there, the choice would fall on the next spot.
        if (!SelectFreeCell->selectgamer[Newcard->r][i] || !Newcard->selectgamer[i]) continue;
        Colliders& area = *Newcard->ConstantCollider[i];
        area.calculation = false;
        if (area.BusyCollider() == Majority::Nobody) Newcard->setGamer(area.posGamer->position());
    }
    game().SelectGamer();
}

void PlayerBot::answerShaman() {
    List<Ref<Gamer>> wasted;
    for (const Ref<RemuveGamers>& marker : game().remuveGamers)
        if (worthTakingBack(*marker->TouchCollider)) wasted.push_back(marker->gamer);
    if (!wasted.empty()) game().setGamer(engine::world().random.pick(wasted)->object().position());
    game().SelectGamer();
}

/// A figure is wasted where its area cannot be completed, or is lost with little hope of winning it back.
bool PlayerBot::worthTakingBack(Colliders& area) const {
    constexpr int hemmedInField = 2;
    constexpr int hemmedInWater = 1;
    const Trial now = trial();
    const int openEdges = area.trigs.count();
    const bool outOfFigures =
        (area.typecollider == AreaKind::Hut ? Base.FreeHut[playerNomber] : now.huntersInHand()) == 0;
    const bool trailing = area.BusyCollider() == Majority::Others;
    const bool lost = trailing && (area.CheckMaxGamer() > 1 || outOfFigures);

    switch (area.typecollider) {
    case AreaKind::Forest:
    case AreaKind::River: return openEdges > 0 && (CardCounter(now).CheckCard(area) <= 1 || lost);
    case AreaKind::Field: return lost || (trailing && openEdges <= hemmedInField);
    case AreaKind::Hut: return lost || (trailing && openEdges <= hemmedInWater);
    default: return false;
    }
}

} // namespace Tessavon
