/*
 * Gathers the figure supplies, animal points and shown mode from Base; the deck counts are left
 * empty while Base has no Game to take them from.
 */
#include "flow/live_rule_numbers.h"

#include "flow/game.h"

namespace Tessavon {

RuleNumbers liveRuleNumbers() {
    RuleNumbers numbers{.supply = {Base.FreeGamerMax, Base.FreeHutMax},
                        .deck = std::nullopt,
                        .animalPoints = Base.gameMod[DeckMode::SecondDeck] ? BaseState::an1 : BaseState::an0,
                        .shownMode = Base.HelpGameMod};
    if (Base.Game) numbers.deck = {Base.Game->totalCard, Base.Game->totalBonusCard};
    return numbers;
}

} // namespace Tessavon
