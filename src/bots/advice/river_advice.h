#pragma once

#include "bots/advice/closable_advice.h"

namespace Tessavon {

struct RiverWeights {
    float laterJoin = 0.9F; ///< For each point that a later card may win or lose.

    // In a shared river.
    float sharedPiece = 1.5F;
    float sharedFish = 0.5F;
    float hunterHomeCost = 3; ///< Completing it is worth the hunters on the board, less this.

    // In the seat's own river.
    float doubtfulGrowth = 0.8F; ///< For each piece or fish added to a river that may never be completed.
    float noviceCompleted = 2;
    float completedPiece = 0.9F; ///< Twice this with an idol.
    float completedFish = 0.8F;
    float ended = 0.8F;

    // For a hunter on an unclaimed river.
    float claimedPiece = 0.9F; ///< Twice this with an idol.
    float handyEdges = 1.5F;   ///< Each open edge fewer earns a point, and each one more costs one.
};

/// Lengthen your own rivers and not your rivals', and complete them when you need the hunters.
class RiverAdvice : public ClosableAdvice {
public:
    RiverAdvice(const Trial& trial, int piece, float& score, const RiverWeights& weights = {})
        : ClosableAdvice(trial, piece, score), weights_(weights) {}

protected:
    virtual float pointsGivenAway() const { return pointsAdded(); }
    virtual float pointsAdded() const;
    virtual float shapeValue() const;

private:
    void whenOthersLead() override;
    void whenLeadIsShared() override;
    void whenLeadingAlone() override;
    void whenUnclaimed() override;
    float joinValue(const Colliders& joined, int ranks) const override;
    Areas laterJoins() const override { return CheckPickEndRiver(trial_, area_); }
    float swingValue(Swing swing) const override;

    float completionValue() const;
    bool tooLateToComplete() const;
    float neighbourValue(Colliders& neighbour) const;

    const RiverWeights weights_;
};

} // namespace Tessavon
