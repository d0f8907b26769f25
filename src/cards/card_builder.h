#pragma once

#include "cards/card_meaning.h"

namespace Tessavon {

/// Derives outlines, spots, feature places and pictures from a meaning that passed `checkMeaning`.
/// Throws `CardMistake` if they do not fit on a card.
CardTemplate buildCard(const CardMeaning& meaning, CardSetId set);

} // namespace Tessavon
