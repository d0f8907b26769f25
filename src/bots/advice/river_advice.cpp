/*
 * Weighs what a card does to one river, by who leads there. Plans for claimed rivers change
 * score_, while an unclaimed river gets its hunter's worth in area_.comptestscore, or passes its
 * yield to fearSnatching. Points come from pieces, doubled by an idol, and from fish. The virtual
 * helpers let a subclass change how growth and shape are valued without touching the plans.
 */
#include "bots/advice/river_advice.h"

namespace Tessavon {
namespace {

constexpr int huntersOutFreely = 2;

float pointsPerPiece(const Colliders& river) {
    return river.Idol.empty() ? 1 : 2;
}

// Three pieces with an idol and one fish make 2 * 3 + 1 = 7. Null counts as 0, so a swing may lack
// either side.
float pointsOf(const Colliders* river) {
    if (!river) return 0;
    return pointsPerPiece(*river) * static_cast<float>(river->CheckPol()) + amount(river->Fish);
}

} // namespace

void RiverAdvice::whenOthersLead() {
    if (!trial_.atLeast(Level::Casual)) return;
    score_ -= pointsGivenAway();
    // Completing hands over the whole river, on top of what the card gave away.
    if (complete()) score_ -= pointsOf(&area_);
    weighJoins();
}

void RiverAdvice::whenLeadIsShared() {
    const Prospects outlook = prospects();
    if (!outlook.good) return;
    score_ += outlook.bonus() + weights_.sharedPiece + weights_.sharedFish * own(FeatureTag::Fish);
    // By default this turns positive only from four hunters on the board; with one it costs 2.
    if (complete()) score_ += static_cast<float>(trial_.huntersOnBoard()) - weights_.hunterHomeCost;
    weighJoins();
}

void RiverAdvice::whenLeadingAlone() {
    const Prospects outlook = prospects();
    if (!outlook.good) {
        if (outlook.fittingCards > 0) score_ += weights_.doubtfulGrowth * (1 + own(FeatureTag::Fish));
        return;
    }
    score_ += outlook.bonus() + pointsAdded();
    if (complete())
        score_ += completionValue();
    else if (endsOnCard())
        score_ += weights_.ended;
    weighJoins();
}

void RiverAdvice::whenUnclaimed() {
    if (trial_.huntersInHand() < 1) return;
    const Prospects outlook = prospects();
    if (!outlook.good) return;

    // yield leaves out shape and neighbours, since fearSnatching needs only what the river itself
    // promises.
    float yield = outlook.bonus();
    if (!tooLateToComplete())
        yield += weights_.claimedPiece * pointsPerPiece(area_) * pieces() + amount(area_.Fish);
    float value = yield + shapeValue();
    const Areas nextDoor = neighbours(riversAcross);
    for (Colliders* neighbour : nextDoor)
        value += neighbourValue(*neighbour);

    if (worthHunter(value, huntersOutFreely, value > richPlace))
        area_.comptestscore = value;
    else
        fearSnatching(nextDoor, yield);
}

float RiverAdvice::joinValue(const Colliders& joined, int ranks) const {
    return static_cast<float>(ranks) * pointsOf(&joined);
}

float RiverAdvice::swingValue(Swing swing) const {
    return weights_.laterJoin * (pointsOf(swing.gain) - pointsOf(swing.loss));
}

float RiverAdvice::pointsAdded() const {
    return pointsPerPiece(area_) + own(FeatureTag::Fish);
}

float RiverAdvice::completionValue() const {
    const float forFish = weights_.completedFish * amount(area_.Fish);
    if (!trial_.atLeast(Level::Casual)) return weights_.noviceCompleted + forFish;
    // What the card itself adds has been counted already.
    const float counted = 1 + amount(area_.AnimalsCollider);
    // Four pieces with an idol, two fish and one entry in AnimalsCollider give 7.2 - 2 + 1.6 = 6.8
    // by default.
    return weights_.completedPiece * pointsPerPiece(area_) * pieces() - counted + forFish;
}

// Open edges play no part here: against two rivals, six cards or fewer are too late.
bool RiverAdvice::tooLateToComplete() const {
    constexpr int lastCardsPerRival = 3;
    return !complete() && Base.totalCard <= lastCardsPerRival * rivalCount();
}

// By default a closed river gets 1.5, and one with two open edges gets -0.5.
float RiverAdvice::shapeValue() const {
    return weights_.handyEdges - static_cast<float>(openEdges());
}

// The threshold is tested on plain points; the weight comes off only afterwards.
float RiverAdvice::neighbourValue(Colliders& neighbour) const {
    const float gain = pointsOf(&neighbour) - pointsOf(&area_);
    return canCreepUpOn(neighbour) && gain >= worthCreepingUp ? weights_.laterJoin * gain : 0;
}

} // namespace Tessavon
