/*
 * Scores a trial through one of its fields. The survey made at construction tells what the piece
 * brings, and the leader of the field decides whether that counts for or against the seat. Fields
 * without figures go to `FieldHunter`, which judges whether to set a hunter there. Joins with
 * other fields are valued here but found by `AreaAdvice`.
 */
#include "bots/advice/field_advice.h"

#include "bots/advice/field_hunter.h"

#include <cmath>

namespace Tessavon {
namespace {

float campPoints(const Colliders* field) {
    return field ? field->camp() : 0;
}

float gamePoints(const Herd& herd) {
    return herd.bigGamePoints() + deerPoints(herd.deer);
}

} // namespace

void FieldAdvice::whenOthersLead() {
    if (trial_.atLeast(Level::Casual)) {
        score_ -= buildingsValue();
        score_ += weights_.poaching * survey_.littleTrapDamage();
        weighJoins(Level::Casual);
        // Signs are reversed in the rivals' field: fresh game costs the seat points, and fresh
        // tigers earn them.
        score_ -= gamePoints(survey_.fresh) - tigerDamage(survey_.fresh);
    }
    score_ -= bonfireValue * survey_.fresh.bonfires;
    score_ -= weights_.rivalsSide * sidesGained();
}

void FieldAdvice::whenLeadIsShared() {
    if (!trial_.atLeast(Level::Skilled)) return;
    score_ += survey_.littleTrapValue() + weights_.sharedBigTrap * survey_.bigTrapValue();
    weighJoins();
}

void FieldAdvice::whenLeadingAlone() {
    if (trial_.atLeast(Level::Skilled)) {
        score_ += buildingsValue();
        score_ -= weights_.ownLittleTrap * survey_.littleTrapDamage();
        weighJoins();
    }
    // A stone circle raises the worth of game and bonfires by a fifth, but leaves the damage by
    // tigers as it is.
    const float safety = area_.Stonehenge.empty() ? 1 : weights_.safeInStoneCircle;
    score_ += safety * gamePoints(survey_.fresh) - tigerDamage(survey_.fresh);
    // A second bonfire is of no use.
    if (area_.Fire.count() < 2) score_ += safety * bonfireValue * survey_.fresh.bonfires;
    score_ += weights_.ownSide * sidesGained();
}

void FieldAdvice::whenUnclaimed() {
    FieldHunter(trial_, area_, survey_, score_).weigh();
}

float FieldAdvice::joinValue(const Colliders& joined, int ranks) const {
    const Herd herd = Herd::of(&joined);
    // The fire that counts is the one in this field, not in the joined one; see `tigerDamage`.
    const float damage = area_.BusyCollider() == Majority::Shared ? 0 : tigerDamage(herd);
    const float bonfires = bonfireValue * herd.bonfires;
    // Animals count once for each rank, bonfires only once, with the sign of the ranks.
    return static_cast<float>(ranks) * (gamePoints(herd) - damage) + (ranks > 0 ? bonfires : -bonfires);
}

float FieldAdvice::swingValue(Swing swing) const {
    const Herd gain = Herd::of(swing.gain);
    const Herd loss = Herd::of(swing.loss);
    const float deer = gain.deer - loss.deer;
    // Tigers cancel out deer only if both sides have equally many bonfires.
    const float tigers = gain.bonfires == loss.bonfires ? gain.tigers - loss.tigers : 0;
    // The result keeps the sign of the deer: 3 more deer and 1 more tiger give 2, and 3 fewer deer
    // with 1 fewer tiger give -2. Without a difference in deer, tigers count for nothing.
    const float deerSwing = deer == 0 ? 0 : std::copysign(deer - tigers, deer);
    const float animals = gain.bigGamePoints() - loss.bigGamePoints() + deerPoints(deerSwing);
    return weights_.laterCamp * (campPoints(swing.gain) - campPoints(swing.loss)) +
           weights_.laterAnimals * animals;
}

float FieldAdvice::buildingsValue() const {
    float value = area_.checkCamp() ? weights_.nearCamp : 0;
    if (survey_.camps > 0) value += survey_.campValue();
    return value +
           (survey_.bigTraps > 0 ? weights_.bigTrap * survey_.bigTrapValue() : survey_.nearbyBigTrapsValue());
}

float FieldAdvice::tigerDamage(const Herd& herd) const {
    return area_.Fire.empty() ? deerPoints(herd.tigers) : 0;
}

float FieldAdvice::sidesGained() const {
    constexpr int fewEdges = 4;
    constexpr int throughSides = 2;
    if (!trial_.atLeast(Level::Skilled) || openEdges() > fewEdges) return 0;
    // A piece that reaches 3 sides gives 1, and one that ends on the card gives -1, which costs
    // 0.75 in the seat's own field and earns 0.3 in the rivals'.
    return static_cast<float>(sidesReached() - throughSides);
}

} // namespace Tessavon
