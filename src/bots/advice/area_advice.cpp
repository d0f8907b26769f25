/*
 * Judges one area of the trial card by who leads it. `weigh()` picks one of four cases, which
 * subclasses fill in, and these call back `weighJoins()` for the areas that the card joins now or
 * a later card could join. What they find is added to the one score that the caller passed by
 * reference, so several advisers can add to the same trial.
 */
#include "bots/advice/area_advice.h"

namespace Tessavon {

bool withinReach(Colliders& area) {
    return area.BusyCollider() == Majority::Others && area.CheckMaxGamer() == 1;
}

bool anyLedByRivals(const Areas& areas) {
    return std::ranges::any_of(areas,
                               [](Colliders* area) { return area->BusyCollider() == Majority::Others; });
}

AreaAdvice::AreaAdvice(const Trial& trial, int piece, float& score)
    : trial_(trial), area_(*trial.card.ConstantCollider[piece]), score_(score), piece_(piece) {}

void AreaAdvice::weigh() {
    switch (area_.BusyCollider()) {
    case Majority::Others: return whenOthersLead();
    case Majority::Shared: return whenLeadIsShared();
    case Majority::Own: return whenLeadingAlone();
    case Majority::Nobody: return whenUnclaimed();
    }
}

void AreaAdvice::weighJoins(Level least) {
    if (!trial_.atLeast(least)) return;
    // An area that nobody held, or whose lead stays the same, gains no ranks and is left out.
    for (const Ref<Colliders>& joined : area_.collisiones)
        if (const int ranks = ranksGained(*joined); ranks != 0) score_ += joinValue(*joined, ranks);
    if (trial_.atLeast(Level::Expert)) weighLaterJoins();
}

void AreaAdvice::weighLaterJoins() {
    // Without this foresight, later joins are weighed only for an area that the seat leads alone.
    if (area_.BusyCollider() != Majority::Own && !trial_.foresight.watchesContestedAreas) return;
    for (Colliders* other : laterJoins())
        score_ += swingValue(swingWith(*other));
}

AreaAdvice::Swing AreaAdvice::swingWith(Colliders& other) const {
    using enum Majority;
    const Majority here = area_.BusyCollider();
    const Majority there = other.BusyCollider();
    // A shared area goes the way of the one that it is joined to.
    if (here == Others && there == Shared) return {.loss = &other};
    // Here the rivals next door would take over the shared area, so the seat loses its share in
    // this one.
    if (here == Shared && there == Others) return {.loss = &area_};
    if ((here == Own && there == Shared) || (here == Shared && there == Own)) return {.gain = &other};
    // Drawing level wins a share of the rivals' area and gives them a share of the seat's.
    if (there == Own && withinReach(area_)) return {.gain = &area_, .loss = &other};
    // The mirror image of the case above: the seat's lead here draws level with the rivals there.
    if (here == Own && withinReach(other)) return {.gain = &other, .loss = &area_};
    return {};
}

float AreaAdvice::own(FeatureTag tag) const {
    return static_cast<float>(std::ranges::count_if(
        area_.AnimalsCollider, [&](const Ref<Feature>& feature) { return feature->tag == tag; }));
}

int AreaAdvice::ranksGained(Colliders& joined) const {
    const Majority before = joined.BusyCollider();
    if (before == Majority::Nobody) return 0;
    // Joining rivals' land to the seat's own area gives 2, joining it to a shared one gives 1, and
    // a shared area joined to rivals' land gives -1.
    return static_cast<int>(area_.BusyCollider()) - static_cast<int>(before);
}

} // namespace Tessavon
