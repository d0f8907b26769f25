/*
 * Scores how a card changes the holes beside it. From Skilled level up, weigh() picks those holes,
 * and weighHole() has the counter find how many cards still fit, then charges for trouble at the
 * seat's own or shared areas or pays for trouble at a rival's. At Expert level it also gathers the
 * claimed fields that a card in the hole would join into a FieldJoin, and values standing in the
 * way of that join. All results go into the one score_ reference.
 */
#include "bots/advice/hole_advice.h"

#include "flow/card_box.h"

namespace Tessavon {
namespace {

/// A hole that no more cards fit is hard to fill.
constexpr int fewCards = 3;
constexpr float evenOdds = 0.5F;
/// A stranded hunter costs a point for each so many cards still to come.
constexpr float cardsPerIdlePoint = 10;

/// Only about half of the cards that fit a hole do the area there any good.
float chanceToFill(int fittingCards) {
    // The halving is in integers and rounds down: one fitting card counts as none, and three count
    // as one.
    return static_cast<float>(Probability(fittingCards / 2, 1, allDraws));
}

bool bordersClosable(const FreeCell& hole, Majority lead) {
    return std::ranges::any_of(hole.trig, [&](const Ref<Trigger>& side) {
        return side->TouchCollider && side->TouchCollider->closable() &&
               side->TouchCollider->BusyCollider() == lead;
    });
}

// The trig test leaves out a side that touches an area but has no kind of its own yet.
bool atClaimedPlacedArea(const Trigger& marker) {
    return marker.TouchCollider && marker.trig != AreaKind::None &&
           marker.TouchCollider->BusyCollider() != Majority::Nobody;
}

/// The first edge in the hole of each field that holds a hunter.
std::vector<const Trigger*> claimedFieldEdges(const FreeCell& hole) {
    std::vector<const Trigger*> edges;
    List<Ref<Colliders>> fields;
    // addOnce lets a field through only the first time, so a field that reaches the hole by
    // several edges is considered once.
    const auto consider = [&](const Trigger& edge) {
        if (atClaimedPlacedArea(edge) && fields.addOnce(edge.TouchCollider)) edges.push_back(&edge);
    };
    for (const Ref<Trigger>& side : hole.trig) {
        if (touchingKind(*side) == AreaKind::Field) consider(*side);
        // A river side has a bank on either half, and each may belong to a different field.
        if (touchingKind(*side) != AreaKind::River) continue;
        consider(*side->Triggers[Trigger::PreviousHalf]);
        consider(*side->Triggers[Trigger::NextHalf]);
    }
    return edges;
}

} // namespace

// With hunters 2, 2 and 1, the first two seats get Shared and the third gets Others. Callers first
// rule out a seat without hunters.
Majority FieldJoin::lead() const {
    const int most = std::ranges::max(hunters);
    if (hunters[Base.gamerplay] < most) return Majority::Others;
    return std::ranges::count(hunters, most) > 1 ? Majority::Shared : Majority::Own;
}

void HoleAdvice::weigh(const List<Ref<FreeCell>>& cells) {
    if (!trial_.atLeast(Level::Skilled)) return;
    for (const Ref<FreeCell>& cell : cells)
        if (cell && trial_.besideCard(*cell)) weighHole(*cell);
}

void HoleAdvice::weighHole(FreeCell& hole) {
    // Own and shared areas come first, so a hole that borders both the seat's area and a rival's
    // is only charged for, not rewarded.
    if (bordersClosable(hole, Majority::Own) || bordersClosable(hole, Majority::Shared))
        score_ -= costAtOwnArea(counter_.CheckCards(hole));
    else if (bordersClosable(hole, Majority::Others))
        score_ += gainAtRivalsArea(counter_.CheckCards(hole, false));
    if (trial_.atLeast(Level::Expert)) weighFieldJoin(hole);
}

// Stranding with 40 cards left and two hunters out is 40 / 10 * 2 = 8. Below Expert it is charged
// in full when at most three cards still fit, unless none fitted before.
float HoleAdvice::costAtOwnArea(CardCounter::BeforeAndAfter fitting) const {
    const float stranding =
        static_cast<float>(Base.totalCard) / cardsPerIdlePoint * static_cast<float>(trial_.huntersOnBoard());
    if (!trial_.atLeast(Level::Expert))
        return fitting.countcard <= fewCards && fitting.countnocard > 0 ? stranding : 0;

    const float before = chanceToFill(fitting.countnocard);
    const float after = chanceToFill(fitting.countcard);
    const bool spoiled = after <= evenOdds && before > evenOdds;
    // If the chance falls from 0.8 to 0.4, this is 0.6 + 0.4 plus the stranding. A hole that was
    // at even odds or worse already adds no stranding.
    return (1 - after) + (before - after) + (spoiled ? stranding : 0);
}

float HoleAdvice::gainAtRivalsArea(int fitting) const {
    if (!trial_.atLeast(Level::Expert)) {
        if (fitting > fewCards) return 0;
        // No fitting card gives 2, one gives about 0.67 and three give 0.
        return 1 - static_cast<float>(fitting) / fewCards + (fitting == 0 ? 1.0F : 0.0F);
    }
    // Even a hole that is sure to fill is a little nuisance.
    constexpr float nuisance = 1.1F;
    const float chance = chanceToFill(fitting);
    if (chance > evenOdds) return nuisance - chance;

    const float halfBaseDeck =
        static_cast<float>(trial_.game.duplicate * std::ssize(cardBox().set(CardSetId::Base).general)) / 2;
    // Spoiling pays more early on: with 60 cards left and half a deck of 36, earliness is 24 and
    // adds 2.4. Later it stays at 0.
    const float earliness = std::max(static_cast<float>(Base.totalCard) - halfBaseDeck, 0.0F);
    return nuisance - chance + 1 + earliness / cardsPerIdlePoint;
}

void HoleAdvice::weighFieldJoin(FreeCell& hole) {
    for (const Trigger* edge : claimedFieldEdges(hole)) {
        const FieldJoin join = joinFrom(*edge);
        if (join.claimedFields < 2 || join.hunters[Base.gamerplay] == 0) continue;
        score_ += hindranceValue(join, counter_.CheckCards(hole, false));
        // One join is scored for each hole, from the first edge that qualifies.
        return;
    }
}

FieldJoin HoleAdvice::joinFrom(const Trigger& edge) const {
    FieldJoin join;
    addField(*edge.TouchCollider, join);
    // Here the join keeps a single field, which weighFieldJoin passes over because it needs two.
    if (isBank(edge) && edge.freeCell->trig[edge.side]->trig != AreaKind::River) return join;
    for (Colliders* field : placedFieldsAcross(edge))
        if (field && edge.TouchCollider != field) addField(*field, join);
    return join;
}

void HoleAdvice::addField(Colliders& field, FieldJoin& join) const {
    switch (field.BusyCollider()) {
    case Majority::Others: join.rivals += animalsAtStake(field); break;
    case Majority::Shared: join.shared += animalsAtStake(field); break;
    case Majority::Own: join.own += animalsAtStake(field); break;
    // Returning here keeps an unclaimed field out of the count as well as the animals.
    case Majority::Nobody: return;
    }
    ++join.claimedFields;
    for (int seat = 0; seat < seatCount; ++seat)
        join.hunters[seat] += field.NomberPlayer[seat];
}

// Against two rivals the weight is 1, or 2 when at most one card could still make the join.
// Blocking a join that the seat would win with 6 rival and 2 shared animals then costs 2 * 8 = 16.
float HoleAdvice::hindranceValue(const FieldJoin& join, int fittingCards) const {
    const float weight = 2 / static_cast<float>(rivalCount()) + (fittingCards <= 1 ? 1.0F : 0.0F);
    switch (join.lead()) {
    case Majority::Own: return -weight * static_cast<float>(join.rivals + join.shared);
    // A shared outcome wins a part in the rivals' animals but gives up sole hold of the seat's
    // own, so blocking pays when own is the larger.
    case Majority::Shared: return -weight * static_cast<float>(join.rivals - join.own);
    default: return weight * static_cast<float>(join.shared + join.own);
    }
}

} // namespace Tessavon
