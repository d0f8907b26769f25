#pragma once

#include "bots/advice/field_survey.h"

namespace Tessavon {

struct FieldWeights {
    float nearCamp = 1;
    float bigTrap = 1.2F;
    float laterAnimals = 0.5F; ///< For each point of animals that a later card may win or lose.
    float laterCamp = 1;

    // In the rivals' field.
    float poaching = 2;      ///< A little trap takes from them what it gives to the seat.
    float rivalsSide = 0.3F; ///< For each side that the piece reaches beyond two.

    // In a shared field.
    float sharedBigTrap = 0.5F;

    // In the seat's own field.
    float ownLittleTrap = 0.5F; ///< The animals would have been the seat's anyway.
    float ownSide = 0.75F;
    float safeInStoneCircle = 1.2F;
};

/// Drive game into your own fields and tigers into your rivals'; keep yours open and fence theirs in.
class FieldAdvice : public AreaAdvice {
public:
    FieldAdvice(const Trial& trial, int piece, float& score, const FieldWeights& weights = {})
        : AreaAdvice(trial, piece, score), survey_(area_), weights_(weights) {}

protected:
    void whenUnclaimed() override;
    Areas laterJoins() const override { return CheckPickEndField(trial_, area_); }

    const FieldSurvey survey_;

private:
    void whenOthersLead() override;
    void whenLeadIsShared() override;
    void whenLeadingAlone() override;
    float joinValue(const Colliders& joined, int ranks) const override;
    float swingValue(Swing swing) const override;

    /// What the camps and big traps make of the piece for whoever holds the field.
    float buildingsValue() const;
    float tigerDamage(const Herd& herd) const;
    /// How many more ways to grow the piece gives than it takes, where the field has few.
    float sidesGained() const;

    const FieldWeights weights_;
};

} // namespace Tessavon
