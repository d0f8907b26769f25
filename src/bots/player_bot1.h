#pragma once

#include "bots/player_bot.h"

namespace Tessavon {

/// An older style of play, with other weights and less foresight. No scene seats it; it is kept as a
/// sparring partner.
class PlayerBot1 final : public PlayerBot {
public:
    using PlayerBot::PlayerBot;

private:
    void ForestFixUp(int i) override;
    void RiverFixUp(int i) override;
    void FieldFixUp(int i) override;
    void DifficultClose() override;
    Foresight foresight() const override { return {.spareEdges = 0, .watchesContestedAreas = false}; }
};

} // namespace Tessavon
