#pragma once

#include "bots/advice/closable_advice.h"

namespace Tessavon {

/// A forest's size is its pieces and mushrooms that do not burn; it scores two points for each.
struct ForestWeights {
    float growth = 2;            ///< For each piece or mushroom that the card adds or burns.
    float doubtfulGrowth = 1.1F; ///< The same in a forest that may never be completed.
    float join = 1.5F;           ///< For each unit of size and each rank that a join gains.

    // In the rivals' forest.
    float rivalsCompleted = 1.2F; ///< For each piece.
    float rivalsEnded = 1.5F;

    // In a shared forest.
    float hunterHomeCost = 1; ///< Completing it is worth the hunters on the board, less this.
    float sharedBonusCard = 2;

    // In the seat's own forest.
    float noviceCompleted = 4;
    float completedPiece = 1.8F;
    float completedBurned = 0.9F;
    float completedMushroom = 1.6F;
    float completed = 1;
    float completedWithBonusCard = 3.1F;
    float ended = 1.6F;

    // For a hunter in an unclaimed forest.
    float claimedSize = 1.7F;
    float claimedCrystal = 1;
    float claimedBurned = 3;
    float fewEdges = 1.5F; ///< For each open edge fewer than two.
    float creepUp = 1.6F;
};

/// Grow and complete your own forests, starve and burn your rivals', and claim those that will close soon.
class ForestAdvice : public ClosableAdvice {
public:
    ForestAdvice(const Trial& trial, int piece, float& score, const ForestWeights& weights = {})
        : ClosableAdvice(trial, piece, score), weights_(weights) {}

protected:
    static float sizeOf(const Colliders* forest);

    /// What completing its own forest now is worth to the seat, by the forest's pieces.
    virtual float harvest() const;
    float swingValue(Swing swing) const override;
    /// Completing early gives up growth, which matters only while the seat has hunters to spare.
    float costOfCompleting() const;

    const ForestWeights weights_;

private:
    void whenOthersLead() override;
    void whenLeadIsShared() override;
    void whenLeadingAlone() override;
    void whenUnclaimed() override;
    float joinValue(const Colliders& joined, int ranks) const override;
    Areas laterJoins() const override { return CheckPickEndForest(trial_, area_); }

    float pointsAdded() const;
    float completionValue() const;
    bool earnsBonusCard() const;
    bool tooLateToComplete() const;
    float shapeValue() const;
    float neighbourValue(Colliders& neighbour) const;
};

} // namespace Tessavon
