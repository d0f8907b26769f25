#pragma once

#include "bots/look_ahead.h"

namespace Tessavon {

/// The fields that one card in a hole would join.
struct FieldJoin {
    /// The animals at stake, by how the seat stands in their fields now.
    int rivals = 0;
    int shared = 0;
    int own = 0;
    int claimedFields = 0;
    PerSeat<int> hunters;

    /// How the seat to move would stand in the joined field, in which it has a hunter.
    Majority lead() const;
};

/// A card narrows the holes beside it: keep those at your own areas easy to fill, and spoil your rivals'.
class HoleAdvice {
public:
    HoleAdvice(const Trial& trial, float& score) : trial_(trial), counter_(trial), score_(score) {}
    virtual ~HoleAdvice() = default;

    /// Adds to the trial's score for those of `cells` that lie beside the trial card.
    void weigh(const List<Ref<FreeCell>>& cells);

protected:
    virtual int animalsAtStake(const Colliders& field) const { return field.CheckAnimals(); }
    /// What it is worth to the seat to stand in the way of a join, with so many cards left to make it.
    virtual float hindranceValue(const FieldJoin& join, int fittingCards) const;

private:
    void weighHole(FreeCell& hole);
    void weighFieldJoin(FreeCell& hole);
    FieldJoin joinFrom(const Trigger& edge) const;
    void addField(Colliders& field, FieldJoin& join) const;
    float costAtOwnArea(CardCounter::BeforeAndAfter fitting) const;
    float gainAtRivalsArea(int fitting) const;

    const Trial& trial_;
    CardCounter counter_;
    float& score_;
};

} // namespace Tessavon
