/*
 * Weighs what a card does to one forest, with a separate plan for each way the lead there can
 * stand. Three plans change the shared score_; the one for an unclaimed forest instead stores the
 * worth of a hunter in area_.comptestscore, or calls fearSnatching when no hunter is worth
 * placing. The helpers below value size, growth and completion, scaled by weights_. Except where
 * others lead, poor prospects end a plan early, before joins or neighbours are weighed.
 */
#include "bots/advice/forest_advice.h"

namespace Tessavon {
namespace {

constexpr int huntersOutFreely = 1;
constexpr int handyEdges = 2;

} // namespace

// pointsAdded() turns negative when the card burns more than it grows, so subtracting it rewards
// starving a rival. Below Casual the forest is ignored, joins included.
void ForestAdvice::whenOthersLead() {
    if (!trial_.atLeast(Level::Casual)) return;
    score_ -= pointsAdded();
    if (complete())
        score_ -= weights_.rivalsCompleted * pieces();
    else if (endsOnCard())
        score_ -= weights_.rivalsEnded;
    weighJoins();
}

void ForestAdvice::whenLeadIsShared() {
    const Prospects outlook = prospects();
    if (!outlook.good) return;
    score_ += outlook.bonus();
    weighJoins();
    if (complete()) {
        score_ += static_cast<float>(trial_.huntersOnBoard()) - weights_.hunterHomeCost;
        if (earnsBonusCard()) score_ += weights_.sharedBonusCard;
    }
}

void ForestAdvice::whenLeadingAlone() {
    const Prospects outlook = prospects();
    // A doubtful forest that some card still fits earns a little by the default weights: 1.1 for
    // the piece, 2.2 with one mushroom.
    if (!outlook.good) {
        if (outlook.fittingCards > 0) score_ += weights_.doubtfulGrowth * (1 + own(FeatureTag::Mushroom));
        return;
    }
    if (!area_.checkFireForest()) score_ += outlook.bonus();
    score_ += pointsAdded();
    if (complete())
        score_ += completionValue();
    else if (endsOnCard())
        score_ += weights_.ended;
    weighJoins();
}

void ForestAdvice::whenUnclaimed() {
    if (trial_.huntersInHand() < 1) return;
    const Prospects outlook = prospects();
    if (!outlook.good) return;

    float value = area_.FireForest.empty() ? outlook.bonus() : 0;
    float yield = 0;
    // Past that point yield stays 0, so fearSnatching is handed nothing to lose, while value still
    // keeps the bonus.
    if (!tooLateToComplete()) {
        yield = value + weights_.claimedSize * (pieces() + amount(area_.Mushroom));
        const bool hasCrystal = !area_.Crystal.empty() && Base.totalBonusCard != 0;
        value = yield + (hasCrystal ? weights_.claimedCrystal : 0);
    }
    value += shapeValue();
    const Areas nextDoor = neighbours(forestsAcross);
    for (Colliders* neighbour : nextDoor)
        value += neighbourValue(*neighbour);

    if (worthHunter(value, huntersOutFreely, value > richPlace && openEdges() <= handyEdges))
        area_.comptestscore = value;
    else
        fearSnatching(nextDoor, yield);
}

float ForestAdvice::sizeOf(const Colliders* forest) {
    if (!forest) return 0;
    return static_cast<float>(forest->CheckPol()) + amount(forest->Mushroom) - forest->fireForest();
}

float ForestAdvice::joinValue(const Colliders& joined, int ranks) const {
    return weights_.join * static_cast<float>(ranks) * sizeOf(&joined);
}

float ForestAdvice::swingValue(Swing swing) const {
    return weights_.join * (sizeOf(swing.gain) - sizeOf(swing.loss));
}

// By default, a piece with one mushroom on an unburned forest gives 2 * (1 + 1) = 4. Fire on the
// card is multiplied by fireForest() + 1, so one fire where that is 1 takes off 2 * 2 = 4.
float ForestAdvice::pointsAdded() const {
    const float grown = (area_.checkFireForest() ? 0.0F : 1.0F) + own(FeatureTag::Mushroom);
    const float burned = own(FeatureTag::FireForest) * (area_.fireForest() + 1);
    return weights_.growth * (grown - burned);
}

float ForestAdvice::completionValue() const {
    const float forPieces = trial_.atLeast(Level::Casual) ? harvest() : weights_.noviceCompleted;
    return forPieces + weights_.completedMushroom * amount(area_.Mushroom) +
           (earnsBonusCard() ? weights_.completedWithBonusCard : weights_.completed);
}

float ForestAdvice::harvest() const {
    constexpr float smallestForest = 2;
    return weights_.completedPiece * (pieces() - smallestForest) - costOfCompleting();
}

// With FreeGamer above zero the cost is a flat 1.8 by default; otherwise it grows with
// fireForest() and is nothing in an unburned forest.
float ForestAdvice::costOfCompleting() const {
    if (Base.FreeGamer[Base.gamerplay] > 0) return weights_.completedPiece;
    return weights_.completedBurned * area_.fireForest();
}

bool ForestAdvice::earnsBonusCard() const {
    return !area_.Crystal.empty() && Base.totalBonusCard != 0 && !Base.AdditionalCard;
}

// With ten cards or fewer, two open edges are already too many. One edge against two rivals is too
// late at six cards, but not at seven.
bool ForestAdvice::tooLateToComplete() const {
    constexpr int lastCards = 10;
    constexpr int lastCardsPerRival = 3;
    if (complete() || Base.totalCard > lastCards) return false;
    return openEdges() > 1 || Base.totalCard <= lastCardsPerRival * rivalCount();
}

float ForestAdvice::shapeValue() const {
    if (!area_.FireForest.empty()) return -weights_.claimedBurned * area_.fireForest();
    return weights_.fewEdges * static_cast<float>(handyEdges - openEdges());
}

// The gain is weighted before it meets the threshold: sizes 6 and 2 give 1.6 * 4 = 6.4.
float ForestAdvice::neighbourValue(Colliders& neighbour) const {
    if (canCreepUpOn(neighbour)) {
        const float gain = weights_.creepUp * (sizeOf(&neighbour) - sizeOf(&area_));
        return gain >= worthCreepingUp ? gain : 0;
    }
    // A rival who is well ahead next door would swallow this forest.
    return neighbour.BusyCollider() == Majority::Others ? -weights_.creepUp * pieces() : 0;
}

} // namespace Tessavon
