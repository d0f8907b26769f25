#pragma once

#include "engine/ui/text.h"
#include "engine/vocabulary.h"

namespace Tessavon {

/// Counts the cards left in the deck. The card being laid is not among them.
class RemainingCardsGame final : public Component {
public:
    Array<Ref<engine::ui::Text>, 2> TextTotalCards; ///< For general cards, and for bonus cards.

private:
    void onFrame() override;
    void RemainingCards();
};

} // namespace Tessavon
