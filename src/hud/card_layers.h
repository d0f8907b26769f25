#pragma once

#include "cards/card_template.h"
#include "engine/ui/image.h"

#include <functional>

namespace Tessavon {

using CardSlots = List<Ref<engine::ui::Image>>;

/// Adds enough images to `parent` for the pictures of any card, back to front.
CardSlots addCardSlots(engine::ui::Element& parent);

/// Shows a card in the slots, layered as on the board and `width` units wide, around the centre of their
/// parent. The slots left over are hidden. `tintOf`, if given, gets an index into the card's pictures.
void showCard(const CardTemplate& card, const CardSlots& slots, float width, int quarterTurns = 0,
              const std::function<Color(int)>& tintOf = {});

} // namespace Tessavon
