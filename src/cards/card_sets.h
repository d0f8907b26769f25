#pragma once

#include "cards/card_template.h"

#include <span>
#include <stdexcept>
#include <string_view>

namespace Tessavon {

/// The cards of one file under assets/cards/, in the file's order.
struct CardSet {
    CardSetId id = CardSetId::Base;
    std::vector<CardTemplate> start; ///< One card in the base and the second set, none in the others.
    std::vector<CardTemplate> general;
    std::vector<CardTemplate> bonus;

    /// The start, general and bonus cards, in that order.
    std::vector<const CardTemplate*> all() const;
};

/// A card file is missing or has a mistake. The text names the file, the card and what is wrong.
class CardFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All eight sets, in the order of their values.
std::span<const CardSetId> allCardSets();

/// "base", "second", "addition0" to "addition4", or "tutorial".
std::string_view setName(CardSetId id);

/// "start", "general" or "bonus".
std::string_view roleName(CardRole role);

/// The set of addition 0 to 4.
CardSetId additionSet(int addition);

/// One of the game's sets, read when first asked for and then kept for the life of the process, so
/// pointers to its cards stay valid. Main thread only. Throws `CardFileError`.
const CardSet& cardSet(CardSetId id);

/// The game's card with this id, or null.
const CardTemplate* findCard(std::string_view id);

/// Builds the cards written in `text`, which docs/cards.md describes. Throws `CardFileError`, naming
/// `fileName`.
CardSet parseCardSet(CardSetId id, std::string_view fileName, std::string_view text);

} // namespace Tessavon
