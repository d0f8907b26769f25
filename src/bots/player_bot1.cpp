/*
 * Plays in another style by swapping the advice that judges a trial. Each override builds a
 * short-lived advice object from the current trial, hands it the trial's score by reference and
 * calls `weigh`. The advice classes change single steps of their bases through virtual methods and
 * inherit the rest. Huts are still judged by `PlayerBot`, as `PackRiverFixUp` is not virtual.
 */
#include "bots/player_bot1.h"

#include "bots/advice/field_advice.h"
#include "bots/advice/field_hunter.h"
#include "bots/advice/forest_advice.h"
#include "bots/advice/hole_advice.h"
#include "bots/advice/river_advice.h"

namespace Tessavon {
namespace {

// Weights that are not named here keep the defaults of their struct, so a changed default alters
// this player too.
constexpr ForestWeights olderForestWeights{.doubtfulGrowth = 1.3F,
                                           .hunterHomeCost = 2,
                                           .completedPiece = 1.6F,
                                           .completedBurned = 0.8F,
                                           .fewEdges = 1};
constexpr RiverWeights olderRiverWeights{.completedPiece = 0.8F};
constexpr FieldWeights olderFieldWeights{.laterCamp = 0, .rivalsSide = 0.6F};

class OlderForestAdvice final : public ForestAdvice {
public:
    using ForestAdvice::ForestAdvice;

private:
    /// It leaves one piece uncounted, or two once the forest has parts away from its open edges.
    float harvest() const override {
        // At a weight of 1.6, four pieces bring 1.6 * 3 = 4.8 before the cost, or 1.6 * 2 = 3.2
        // once there is a path. A forest of one piece with a path comes out negative.
        const float uncounted = area_.polHidden->pathCount() > 0 ? 2 : 1;
        return weights_.completedPiece * (pieces() - uncounted) - costOfCompleting();
    }

    /// It overlooks the mushrooms that it would have to share.
    float swingValue(Swing swing) const override {
        // `loss` is null when the swing costs no area, and then nothing is added.
        const float overlooked = swing.loss ? amount(swing.loss->Mushroom) : 0;
        return ForestAdvice::swingValue(swing) + weights_.join * overlooked;
    }
};

class OlderRiverAdvice final : public RiverAdvice {
public:
    using RiverAdvice::RiverAdvice;

private:
    float pointsGivenAway() const override { return 0; }
    /// It overlooks an idol.
    float pointsAdded() const override { return 1 + own(FeatureTag::Fish); }

    float shapeValue() const override {
        // The index is the number of open edges: none earns 1.2, one earns 0.5 and two cost 0.5.
        // From three on the table has no entry and the shape counts for nothing.
        constexpr Array<float, 3> byOpenEdges{1.2F, 0.5F, -0.5F};
        return openEdges() < byOpenEdges.count() ? byOpenEdges[openEdges()] : 0;
    }
};

class OlderFieldHunter final : public FieldHunter {
public:
    using FieldHunter::FieldHunter;

private:
    float patience() const override {
        constexpr float cardsPerPoint = 10;
        return cardsPerPoint;
    }

    float quota() const override {
        constexpr float largeSupplyPace = 1.15F;
        const float pace = (largeSupply() ? largeSupplyPace : 1) * static_cast<float>(trial_.game.duplicate);
        // With an empty deck the quota is all hunters but one. Every `cardsPerFieldHunter` times
        // `pace` cards still to come take one off, so a larger pace raises the quota, and early in
        // a game it can fall below zero.
        return static_cast<float>(Base.FreeGamerMax - 1) -
               static_cast<float>(cardsLeft()) / cardsPerFieldHunter / pace;
    }
};

class OlderFieldAdvice final : public FieldAdvice {
public:
    using FieldAdvice::FieldAdvice;

private:
    // The hunter shares `score_`, so its judgement lands in the score of the same trial.
    void whenUnclaimed() override { OlderFieldHunter(trial_, area_, survey_, score_).weigh(); }

    /// It looks through every hole of the field, not only through those beside the card.
    Areas laterJoins() const override {
        constexpr int enoughForStoneCircle = 4;
        return areasBeyond(area_, fieldsAcross, [&](const Trigger& edge) {
            // Either test lets an edge through. Without a stone circle the second fails before any
            // card is counted for it.
            if (likelyToFill(trial_, area_, edge) && ripeForFieldHunter(trial_.game)) return true;
            return survey_.stoneCircle != 0 &&
                   CardCounter(trial_).CheckCards(*edge.freeCell, false) >= enoughForStoneCircle;
        });
    }

    /// It also fears being swallowed by a rival who is well ahead.
    Swing swingWith(Colliders& other) const override {
        // Only `loss` is set: the whole of this area is at stake and nothing is won. This must
        // come before the base's judgement, which such an area never reaches.
        if (other.BusyCollider() == Majority::Others && !withinReach(other)) return {.loss = &area_};
        return FieldAdvice::swingWith(other);
    }
};

class OlderHoleAdvice final : public HoleAdvice {
public:
    using HoleAdvice::HoleAdvice;

private:
    int animalsAtStake(const Colliders& field) const override { return field.animals.count(); }

    float hindranceValue(const FieldJoin& join, int fittingCards) const override {
        // With 6 points for rivals, 2 own and 3 shared, an own lead gives a gain of 6 - 2 + 3 = 7.
        // For two rivals and three fitting cards the value is -2 * 7 / 2 - 2 = -9, as 7 / 3 is cut
        // to 2 in whole numbers. If others lead, the gain is 1 and the value -1.
        int gain = join.rivals - join.own;
        if (join.lead() == Majority::Own) gain += join.shared;
        if (join.lead() == Majority::Others) gain -= join.shared;
        // At least one card is assumed, so a hole that no card fits does not divide by zero.
        const int gainPerCard = gain / std::max(fittingCards, 1);
        return -2 * static_cast<float>(gain) / static_cast<float>(rivalCount()) -
               static_cast<float>(gainPerCard);
    }
};

} // namespace

void PlayerBot1::ForestFixUp(int i) {
    OlderForestAdvice(trial(), i, trialScore(), olderForestWeights).weigh();
}

void PlayerBot1::RiverFixUp(int i) {
    OlderRiverAdvice(trial(), i, trialScore(), olderRiverWeights).weigh();
}

void PlayerBot1::FieldFixUp(int i) {
    OlderFieldAdvice(trial(), i, trialScore(), olderFieldWeights).weigh();
}

void PlayerBot1::DifficultClose() {
    OlderHoleAdvice(trial(), trialScore()).weigh(cellsInPlay());
}

} // namespace Tessavon
