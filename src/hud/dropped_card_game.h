#pragma once

#include "hud/card_layers.h"

namespace Tessavon {

/// The preview of the drawn card, shown while a person at this device is to lay it.
class DroppedCardGame final : public Component {
public:
    static constexpr float cardWidth = 240;

    Ref<Object> SpriteCard; ///< The parent of the slots.
    CardSlots spritecards;
    Ref<engine::ui::Graphic> Outlines; ///< The frame, which takes the colour of the seat to move.

private:
    void onFrame() override { DroppedCard(); }
    void DroppedCard();
};

} // namespace Tessavon
