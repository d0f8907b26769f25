#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/collaborators.h"

namespace Tessavon {

/// The panel of one seat: who sits there, the score and the figures in supply. It stands out while the
/// seat is to move, or while the finished board shows the seat's areas.
class Player final : public SeatPanel {
public:
    /// Of the panel while it stands out. It grows to the right.
    static constexpr float grownScale = 1.2F;

    explicit Player(int seat) : player(seat) {}

    Ref<engine::ui::Text> NamePlayer, ScorePlayer;
    Ref<engine::ui::Text> Gamer, Hut; ///< The hunters and huts left.
    Ref<engine::ui::Image> IconPlayer;
    Ref<engine::ui::Graphic> ColorPlayer, IconGammer, IconHut; ///< These take the seat's colour.
    Ref<engine::ui::Graphic> highlight;                        ///< Fades in as the panel grows.

private:
    void onFirstFrame() override { showSeat(); }
    void onFrame() override;

    void showSeat();
    void showStanding();
    void standOut(bool on);

    int player; ///< The seat.
    int shownIcon_ = -1;
};

} // namespace Tessavon
