/*
 * Looks among the replacements before the game's own sets; the box is a service, so replacements
 * end with their world.
 */
#include "flow/card_box.h"

#include "engine/world.h"

namespace Tessavon {

const CardSet& CardBox::set(CardSetId id) const {
    const auto replacement = replaced_.find(id);
    return replacement == replaced_.end() ? cardSet(id) : replacement->second;
}

void CardBox::replace(CardSet cards) {
    // Read before `cards` is moved from.
    const CardSetId id = cards.id;
    replaced_[id] = std::move(cards);
}

CardBox& cardBox() {
    return engine::world().service<CardBox>();
}

} // namespace Tessavon
