#include "hud/dropped_card_game.h"

#include "board/turn.h"
#include "flow/game.h"

namespace Tessavon {

namespace {

constexpr float previewScale = 0.9818182F;
constexpr float frameOpacity = 0.7058824F;

} // namespace

void DroppedCardGame::DroppedCard() {
    // The frame tells whose turn it is, also while the card itself is hidden from the others.
    if (!deckUsedUp()) Outlines->color = seatColor(Base.gamerplay).withAlpha(frameOpacity);
    const bool shown = !deckUsedUp() && Base.Stages == Stage::LayCard && localPersonToMove();
    SpriteCard->setActive(shown);
    if (!shown) return;
    SpriteCard->setLocalScale({previewScale, previewScale, 1});
    showCard(*Base.Game->drawnCard().face, spritecards, cardWidth);
}

} // namespace Tessavon
