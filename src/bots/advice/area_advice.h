#pragma once

#include "bots/look_ahead.h"

namespace Tessavon {

/// The length of a list, to reckon with.
template <class T>
float amount(const List<T>& list) {
    return static_cast<float>(list.size());
}

/// Whether rivals lead the area by so little that one more figure draws level.
bool withinReach(Colliders& area);
bool anyLedByRivals(const Areas& areas);

/// The points that a rival can snatch count this many times less, since it may not get the card.
inline constexpr float snatchDiscount = 1.5F;

/// Judges what a trial is worth through one area of the trial card, by who leads that area. It adds to
/// the trial's score and, in an area without figures, may give the piece a `comptestscore`.
class AreaAdvice {
public:
    /// `piece` is the index of an active piece of the trial card.
    AreaAdvice(const Trial& trial, int piece, float& score);
    virtual ~AreaAdvice() = default;

    virtual void weigh();

protected:
    /// What the seat would win and lose if a later card joined two areas; either may be null.
    struct Swing {
        const Colliders* gain = nullptr;
        const Colliders* loss = nullptr;
    };

    virtual void whenOthersLead() = 0;
    virtual void whenLeadIsShared() = 0;
    virtual void whenLeadingAlone() = 0;
    virtual void whenUnclaimed() = 0;

    /// The value of the join for one of the areas that it takes in; see `ranksGained`.
    virtual float joinValue(const Colliders& joined, int ranks) const = 0;
    virtual Areas laterJoins() const = 0;
    virtual Swing swingWith(Colliders& other) const;
    virtual float swingValue(Swing swing) const = 0;

    /// Joining wins or loses the areas whose lead changes by it, which players from level `least` see.
    /// An expert sees the same for a join that the next card could make.
    void weighJoins(Level least = Level::Skilled);

    /// How many features with that tag the trial card's own piece has.
    float own(FeatureTag tag) const;
    int openEdges() const { return area_.trigs.count(); }
    int sidesReached() const { return trial_.sidesReachedBy(piece_); }
    bool endsOnCard() const { return sidesReached() == 1; }

    const Trial& trial_;
    Colliders& area_;
    float& score_;
    const int piece_; ///< The index of `area_` on the trial card.

private:
    void weighLaterJoins();
    /// From -2 to 2: the steps that the seat rises from trailing through sharing to leading alone.
    int ranksGained(Colliders& joined) const;
};

} // namespace Tessavon
