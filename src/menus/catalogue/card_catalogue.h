#pragma once

#include "menus/catalogue/view_cards.h"

namespace Tessavon {

/// Adds the page "Catalogue", which fills `parent`, with the cards of every set and its first tab shown.
/// `onTab` gets the index of a tab that is tapped. Only while a scene is being built.
ViewCards& addCardCatalogue(ui::Element& parent, const std::function<void(int)>& onTab);

} // namespace Tessavon
