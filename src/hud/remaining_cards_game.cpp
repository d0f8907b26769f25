/*
 * Refreshes both counters in the listed stages and leaves the last numbers standing in the others.
 */
#include "hud/remaining_cards_game.h"

#include "flow/game.h"
#include "hud/counting.h"

namespace Tessavon {

void RemainingCardsGame::onFrame() {
    switch (Base.Stages) {
    case Stage::LayCard:
    case Stage::CheckCard:
    case Stage::SetFigure:
    case Stage::FinalScoring:
    case Stage::TutorialHold: return RemainingCards();
    default: return;
    }
}

void RemainingCardsGame::RemainingCards() {
    int general = Base.totalCard;
    int bonus = Base.totalBonusCard;
    // The totals still include the card in play: with 20 general cards, one of them drawn, this
    // shows 19.
    if (Base.Game->Newcard) --(Base.Game->bonusCardDrawn() ? bonus : general);
    showNumber(*TextTotalCards[0], general);
    showNumber(*TextTotalCards[1], bonus);
}

} // namespace Tessavon
