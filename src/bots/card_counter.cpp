#include "bots/card_counter.h"

namespace Tessavon {
namespace {

/// A card that only leads an area on is worth this many times less than one that ends it.
constexpr double leadingOnDiscount = 1.5;
/// An area with this many open edges is so far from complete that any fitting card is welcome.
constexpr int manyEdges = 3;
/// How many times the worst neighbour weighs more than the hole as it is.
constexpr int worstNeighbourWeight = 4;

/// The odds that the seat asks for before it relies on an area.
struct Odds {
    double ever;
    double soon;
};

constexpr Odds oddsWithFigure{0.8, 0.4};
constexpr Odds oddsForLastHunter{1, 0.7};
constexpr Odds oddsForLastHut{1, 0.6};
/// What a full supply takes off those.
constexpr Odds easeWithAllHunters{0.2, 0.5};
constexpr Odds easeWithAllHuts{0.2, 0.4};

constexpr int soonDraws = 5;
constexpr int expertSoonDraws = 4;

Odds oddsAskedFor(const Colliders& area, double supplyShare) {
    if (!area.gamer.empty()) return oddsWithFigure;
    const bool forHut = area.typecollider == AreaKind::Hut;
    const Odds odds = forHut ? oddsForLastHut : oddsForLastHunter;
    const Odds ease = forHut ? easeWithAllHuts : easeWithAllHunters;
    return {odds.ever - ease.ever * supplyShare, odds.soon - ease.soon * supplyShare};
}

Sides sidesWithTrialCard(const FreeCell& cell) {
    Sides sides = cell.sides();
    for (int side = 0; side < sideCount; ++side)
        if (cell.trig[side]->TouchCollider) sides[side] = touchingKind(*cell.trig[side]);
    return sides;
}

/// A forest or river that ends on a card has a triangle for its outline.
bool endsArea(const DeckCard& card, AreaKind kind) {
    return std::ranges::any_of(card.face->pieces, [&](const PieceTemplate& piece) {
        return piece.kind == kind && piece.outline.size() == 3;
    });
}

int countPreferringEnds(const TypeCard& type, AreaKind kind) {
    const int ending = static_cast<int>(
        std::ranges::count_if(type.cards, [&](const DeckCard* card) { return endsArea(*card, kind); }));
    return ending + std::max(0, static_cast<int>((type.amount - ending) / leadingOnDiscount));
}

} // namespace

AreaKind touchingKind(const Trigger& marker) {
    return marker.TouchCollider ? marker.TouchCollider->typecollider : AreaKind::None;
}

int CardCounter::CheckCards(const Sides& trigsfuture, AreaKind typecollider) const {
    const bool prefersEnds = trial_.atLeast(Level::Expert) && typecollider != AreaKind::None;
    int count = 0;
    for (const TypeCard& type : trial_.game.typecards)
        if (type.fits(trigsfuture))
            count += prefersEnds ? countPreferringEnds(type, typecollider) : type.amount;
    return count;
}

int CardCounter::CheckCards(FreeCell& free, bool future, AreaKind typecollider) const {
    const Sides sides = sidesWithTrialCard(free);
    if (future && trial_.level != Level::Skilled && std::ranges::count(sides, AreaKind::None) == 1) {
        const auto openSide = std::ranges::find(sides, AreaKind::None) - sides.begin();
        return countForWorstNeighbour(free, sides, static_cast<int>(openSide));
    }
    if (trial_.besideCard(free)) return CheckCards(sides, typecollider);
    return trial_.atLeast(Level::Expert) ? remembered(free, sides, typecollider) : 0;
}

CardCounter::BeforeAndAfter CardCounter::CheckCards(FreeCell& free) const {
    return {remembered(free, free.sides(), AreaKind::None), CheckCards(sidesWithTrialCard(free))};
}

bool CardCounter::CheckCardsPackRiver(const FreeCell& free) const {
    const Sides sides = sidesWithTrialCard(free);
    return std::ranges::any_of(trial_.game.typecards, [&](const TypeCard& type) { return type.fits(sides); });
}

int CardCounter::CheckCard(const Colliders& collider) const {
    const int edges = collider.trigs.count();
    if (edges == 0) return 0;
    const AreaKind ending = collider.closable() && edges < manyEdges ? collider.typecollider : AreaKind::None;
    int sum = 0;
    for (const Ref<Trigger>& edge : collider.trigs) {
        if (!edge || !edge->freeCell) continue;
        const int count = CheckCards(*edge->freeCell, false, ending);
        // So few cards may all go to the rivals.
        if (count <= rivalCount()) return 0;
        sum += count;
    }
    return static_cast<int>(static_cast<float>(sum) /
                            (static_cast<float>(edges) + trial_.foresight.spareEdges));
}

bool CardCounter::CheckSelCard(const Colliders& collider, int checkcards, bool picks) const {
    if (!trial_.atLeast(Level::Skilled)) return true;
    const int edges = collider.trigs.count();
    if (checkcards < 1 || edges == 0) return false;

    const Odds odds = oddsAskedFor(collider, supplyShare(collider));
    // Only about half of the cards that fit a hole also lead the area through it.
    if (picks) return Probability(checkcards / 2, 1, soonDraws) >= odds.soon;
    const int soon = trial_.atLeast(Level::Expert) ? expertSoonDraws : soonDraws;
    return Probability(checkcards, edges, allDraws) >= odds.ever &&
           Probability(checkcards, edges, soon) >= odds.soon;
}

int CardCounter::remembered(FreeCell& free, const Sides& sides, AreaKind ending) const {
    if (free.countnocard == FreeCell::notCounted) free.countnocard = CheckCards(sides, ending);
    return free.countnocard;
}

int CardCounter::countForWorstNeighbour(FreeCell& free, Sides sides, int openSide) const {
    const int count = remembered(free, sides, AreaKind::None);
    FreeCell* neighbour = FreeCell::find(free.position() + sideOffset(openSide));
    const bool anyCardMayCome =
        neighbour && Base.totalCard > 0 && CheckCards(*neighbour, false) >= Base.totalCard;
    if (!anyCardMayCome) return count;

    int worst = count;
    for (const AreaKind kind : {AreaKind::Forest, AreaKind::River, AreaKind::Field}) {
        sides[openSide] = kind;
        worst =
            std::min(worst, (worstNeighbourWeight * CheckCards(sides) + count) / (worstNeighbourWeight + 1));
    }
    return worst;
}

double CardCounter::supplyShare(const Colliders& area) const {
    if (area.typecollider == AreaKind::Hut)
        return static_cast<double>(Base.FreeHut[Base.gamerplay]) / Base.FreeHutMax;
    return static_cast<double>(trial_.huntersInHand()) / Base.FreeGamerMax;
}

} // namespace Tessavon
