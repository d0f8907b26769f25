#include "bots/advice/hut_advice.h"

namespace Tessavon {
namespace {

constexpr float boatPerLake = 2.2F;
/// What a bridge promises beyond the lakes that are there already.
constexpr float bridgePromise = 3;
/// A lake gains or loses this for each outlet more or fewer than it takes to pass the water on.
constexpr float outletWeight = 2;
constexpr int throughOutlets = 2;

// In the rivals' waters.
constexpr float givenAway = 1.2F;
constexpr float lostLeadSting = 0.5F; ///< On top of each rank lost.
constexpr float rivalsDammed = 1.5F;

// In the seat's own.
constexpr float ownDammed = 3;

// For a hut on unclaimed water.
constexpr float worthCreepingUp = 7;
constexpr float neighbourDiscount = 1.5F;
constexpr float richWater = 9;
constexpr float fairWater = 5;
/// Fair water will do once the deck has fewer cards than this for each hut in the supply.
constexpr int cardsPerHut = 35;
constexpr int leastOutlets = 2;

float pointsOf(const Colliders* water) {
    if (!water) return 0;
    return amount(water->Fish) + (water->Bridge.empty() ? 0 : amount(water->Lake));
}

} // namespace

void HutAdvice::weigh() {
    // A boat pays whoever lays it.
    if (own(FeatureTag::Boat) > 0) score_ += boatPerLake * amount(area_.Lake);
    AreaAdvice::weigh();
}

void HutAdvice::whenOthersLead() {
    if (trial_.atLeast(Level::Casual)) score_ -= givenAway * pointsAdded() + outletValue();
    weighJoins();
    if (trial_.atLeast(Level::Skilled) && isBareSpring()) score_ += rivalsDammed;
}

void HutAdvice::whenLeadIsShared() {
    weighJoins();
}

void HutAdvice::whenLeadingAlone() {
    score_ += pointsAdded() + outletValue();
    weighJoins();
    if (trial_.atLeast(Level::Casual) && isBareSpring()) score_ -= ownDammed;
}

void HutAdvice::whenUnclaimed() {
    if (Base.FreeHut[Base.gamerplay] < 1) return;
    float value = amount(area_.Fish) + roomToGrow() + bridgeValue();
    const Areas nextDoor =
        trial_.atLeast(Level::Skilled) ? likelyNeighbours(trial_, area_, hutAreasAcross) : Areas();
    for (Colliders* neighbour : nextDoor) {
        value += creepUpValue(*neighbour);
        weighLastOutlet(*neighbour);
    }

    if (worthHut(value))
        area_.comptestscore = value;
    else if (anyLedByRivals(nextDoor))
        score_ -= amount(area_.Fish) / snatchDiscount;
}

float HutAdvice::joinValue(const Colliders& joined, int ranks) const {
    // Its bridge comes to serve all the lakes of the joined waters.
    const float stake = amount(joined.Fish) + (joined.Bridge.empty() ? 0 : amount(area_.Lake));
    const float sting = area_.BusyCollider() == Majority::Others ? lostLeadSting : 0;
    return (static_cast<float>(ranks) - sting) * stake;
}

float HutAdvice::swingValue(Swing swing) const {
    return pointsOf(swing.gain) - pointsOf(swing.loss);
}

float HutAdvice::pointsAdded() const {
    return own(FeatureTag::Fish) + bridgeValue();
}

float HutAdvice::bridgeValue() const {
    const float bridges = own(FeatureTag::Bridge);
    return bridges > 0 ? amount(area_.Lake) + bridgePromise * bridges : 0;
}

float HutAdvice::outletValue() const {
    if (!hasOwnFeatures() || sidesReached() == 0) return 0;
    return outletWeight * static_cast<float>(sidesReached() - throughOutlets);
}

float HutAdvice::roomToGrow() const {
    if (!trial_.atLeast(Level::Skilled)) return amount(area_.trigs);
    const CardCounter counter(trial_);
    return static_cast<float>(std::ranges::count_if(
        area_.trigs, [&](const Ref<Trigger>& edge) { return counter.CheckCardsPackRiver(*edge->freeCell); }));
}

float HutAdvice::creepUpValue(Colliders& neighbour) const {
    float gain = 0;
    if (withinReach(neighbour)) gain = pointsOf(&neighbour) - pointsOf(&area_);
    if (neighbour.BusyCollider() == Majority::Shared) gain = pointsOf(&neighbour);
    return gain >= worthCreepingUp ? gain : 0;
}

/// A lake in front of the last outlet of friendly waters lets them flow on.
void HutAdvice::weighLastOutlet(Colliders& neighbour) {
    const bool friendly = neighbour.BusyCollider() != Majority::Others;
    if (friendly && neighbour.trigs.count() == 1 && hasOwnFeatures())
        score_ += pointsOf(&neighbour) / neighbourDiscount;
}

bool HutAdvice::worthHut(float value) const {
    const bool timeIsShort =
        Base.totalCard < trial_.game.duplicate * Base.FreeHut[Base.gamerplay] * cardsPerHut;
    return openEdges() >= leastOutlets && (value >= richWater || (value > fairWater && timeIsShort));
}

} // namespace Tessavon
