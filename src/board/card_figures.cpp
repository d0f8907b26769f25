/*
 * Runs the offer of figures on a card from the first candidates to the one that stays. SelectCard
 * fills selectgamer, whose slots run parallel to ConstantCollider, and setGamer may then move the
 * choice as often as taps arrive. Either NoSelectGamer or SelectGamer ends the offer and empties
 * the slots. The supply is charged as soon as a figure is chosen, so dropping or changing the
 * choice has to go through refund.
 */
#include "board/card.h"
#include "board/tutorial.h"
#include "state/base.h"

namespace Tessavon {
namespace {

/// How far from a figure's spot a tap may land.
constexpr float spotReach = 0.4F;

/// A hut area that has ever had a hut takes no other.
bool takesFigure(const Colliders& piece) {
    if (!piece.posGamer || !piece.object().active() || supplyOf(piece.typegamer) <= 0) return false;
    return piece.typecollider == AreaKind::Hut ? piece.gamer.empty() : !piece.occupied();
}

// Acts only on a figure that is still offered, so a second tap on the chosen one is not charged
// again: a supply of 3 falls to 2 and stays there.
void choose(Gamer& figure, FigureKind kind) {
    if (figure.gamer != FigureKind::Offered) return;
    figure.showChosen(kind);
    --supplyOf(kind);
    if (kind == FigureKind::FieldHunter) ++Base.GamerField[Base.gamerplay];
}

// The reverse of choose. It ignores a figure that was only offered, so callers can pass it figures
// without knowing which one was chosen.
void refund(Gamer& figure, FigureKind kind) {
    if (figure.gamer == FigureKind::Offered) return;
    figure.showOffered(kind);
    ++supplyOf(kind);
    if (kind == FigureKind::FieldHunter) --Base.GamerField[Base.gamerplay];
}

} // namespace

void Card::SelectCard() {
    for (int index = 0; index < ConstantCollider.count(); ++index) {
        const Colliders& piece = *ConstantCollider[index];
        if (takesFigure(piece))
            selectgamer[index] = Gamer::offer(piece.typegamer, Base.gamerplay, piece.posGamer->position());
    }
}

int Card::nearestOffer(Vec3 pos) const {
    int nearest = noFigure;
    float shortest = spotReach;
    for (int index = 0; index < selectgamer.count(); ++index) {
        if (!selectgamer[index]) continue;
        const float distance = BaseState::Distance(selectgamer[index]->position(), pos);
        // A tap exactly at spotReach misses, and of two figures equally near the one with the
        // lower index wins.
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = index;
    }
    return nearest;
}

void Card::setGamer(Vec3 pos) {
    nombergamer = nearestOffer(pos);
    Base.nombergamer = 0;
    // The former choice is refunded before the new one is charged. With one figure in supply,
    // moving it to another piece takes the count from 0 to 1 and back to 0, not below zero.
    for (int index = 0; index < selectgamer.count(); ++index)
        if (selectgamer[index] && index != nombergamer)
            refund(*selectgamer[index], ConstantCollider[index]->typegamer);
    if (nombergamer == noFigure) return;

    const Colliders& piece = *ConstantCollider[nombergamer];
    // This holds the kind of area, while the card's own member of the same name holds an index of
    // a piece.
    Base.nombergamer = static_cast<int>(piece.typecollider);
    choose(*selectgamer[nombergamer], piece.typegamer);
    advanceTutorialAt(TutorialStep::chooseFigure);
}

void Card::NoSelectGamer() {
    nombergamer = noFigure;
    for (int index = 0; index < selectgamer.count(); ++index) {
        const Ref<Gamer> figure = std::exchange(selectgamer[index], nullptr);
        if (!figure) continue;
        refund(*figure, ConstantCollider[index]->typegamer);
        figure->DestroyGamer(FigureAnimation::Withdraw);
    }
}

void Card::SelectGamer() {
    for (int index = 0; index < selectgamer.count(); ++index) {
        const Ref<Gamer> figure = std::exchange(selectgamer[index], nullptr);
        // Without a choice nombergamer is -1, which equals no index, so the offered figures are
        // all withdrawn.
        if (index == nombergamer)
            ConstantCollider[index]->gamer.push_back(figure);
        else if (figure)
            figure->DestroyGamer(FigureAnimation::Withdraw);
    }
    for (const Ref<Colliders>& piece : areas())
        piece->commit();
}

} // namespace Tessavon
