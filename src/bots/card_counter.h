#pragma once

#include "bots/trial.h"

namespace Tessavon {

/// The chance that at least `m0` of `M` wanted cards come up in the seat's next `n` draws. The seat never
/// draws more than its share of the deck, and never counts on every one of its draws being a wanted card.
double Probability(int M, int m0, int n);

/// For `Probability`: all the draws that the seat has left.
inline constexpr int allDraws = -1;

/// The kind of the area that touches a marker, the trial card's included; none if there is no such area.
AreaKind touchingKind(const Trigger& marker);

/// Counts the cards in the deck that fit a hole, and judges whether an area can be completed.
/// A count for a hole is kept on the cell for the rest of the turn where it says "remembered".
class CardCounter {
public:
    struct BeforeAndAfter {
        int countnocard; ///< Without the trial card; remembered.
        int countcard;
    };

    explicit CardCounter(const Trial& trial) : trial_(trial) {}

    /// The cards that have these sides. With a `typecollider`, an expert counts in full only those
    /// on which an area of that kind ends.
    int CheckCards(const Sides& trigsfuture, AreaKind typecollider = AreaKind::None) const;
    /// The cards that fit a hole beside the trial card. Only an expert counts one further away; remembered.
    /// With `future`, a hole with one side left is judged by the worst card that may come to lie there.
    int CheckCards(FreeCell& free, bool future, AreaKind typecollider = AreaKind::None) const;
    BeforeAndAfter CheckCards(FreeCell& free) const;
    /// Whether any card fits.
    bool CheckCardsPackRiver(const FreeCell& free) const;

    /// About how many cards fit each open edge of an area; 0 if one of them is hopeless.
    int CheckCard(const Colliders& collider) const;
    /// Whether the seat may count on completing an area whose edges `checkcards` cards fit or, with
    /// `picks`, on filling one hole of it soon. Those who do not count cards always do.
    bool CheckSelCard(const Colliders& collider, int checkcards, bool picks) const;

    // The same two for the piece of the trial card with index `i`.
    int CheckCard(int i) const { return CheckCard(*trial_.card.ConstantCollider[i]); }
    bool CheckSelCard(int i, int checkcards, bool picks) const {
        return CheckSelCard(*trial_.card.ConstantCollider[i], checkcards, picks);
    }

private:
    int remembered(FreeCell& free, const Sides& sides, AreaKind ending) const;
    int countForWorstNeighbour(FreeCell& free, Sides sides, int openSide) const;
    /// From 0 to 1: how well the seat can afford a figure on the area.
    double supplyShare(const Colliders& area) const;

    const Trial& trial_;
};

} // namespace Tessavon
