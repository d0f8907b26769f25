#pragma once

#include "cards/card_sets.h"

#include <map>

namespace Tessavon {

/// The card sets from which a world's games build their decks: the game's own, unless one is replaced.
class CardBox {
public:
    const CardSet& set(CardSetId id) const;
    /// Puts `cards` in the place of the set with their id. No game may be running.
    void replace(CardSet cards);

private:
    std::map<CardSetId, CardSet> replaced_;
};

CardBox& cardBox();

} // namespace Tessavon
