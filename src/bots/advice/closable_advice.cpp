/*
 * Gives the advisers on forests and rivers their common judgements: the chance of completion, the
 * neighbours worth joining, and whether a place deserves a hunter.
 */
#include "bots/advice/closable_advice.h"

namespace Tessavon {

ClosableAdvice::Prospects ClosableAdvice::prospects() const {
    const CardCounter counter(trial_);
    const int fittingCards = trial_.atLeast(Level::Skilled) ? counter.CheckCard(piece_) : 0;
    // A complete area needs no card, so the counter is not asked about it.
    return {fittingCards, complete() || counter.CheckSelCard(piece_, fittingCards, false)};
}

Areas ClosableAdvice::neighbours(AreasAcross across) const {
    return trial_.atLeast(Level::Skilled) ? likelyNeighbours(trial_, area_, across) : Areas();
}

bool ClosableAdvice::canCreepUpOn(Colliders& neighbour) {
    return neighbour.BusyCollider() == Majority::Shared || withinReach(neighbour);
}

bool ClosableAdvice::worthHunter(float value, int outFreely, bool worthLastHunter) const {
    constexpr int leastValue = 2;
    // From a complete area the hunter comes straight back.
    if (complete()) return true;
    const int spare = largeSupply() ? 1 : 0;
    // The price rises with the hunters out but never falls below 2: with 6 on the board, 2 out
    // freely and a large supply, a place must offer 6 - 2 - 1 = 3.
    const int asked = std::max(trial_.huntersOnBoard() - outFreely - spare, leastValue);
    return value >= static_cast<float>(asked) && (worthLastHunter || !trial_.sparesLastHunter());
}

void ClosableAdvice::fearSnatching(const Areas& neighbours, float value) {
    if (anyLedByRivals(neighbours)) score_ -= value / snatchDiscount;
}

} // namespace Tessavon
