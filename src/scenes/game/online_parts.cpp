#include "scenes/game/online_parts.h"

#include "flow/game.h"
#include "online/game/game_dezevu.h"
#include "scenes/waiting_sign.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr ui::Look badge = theme::panel.round();

ui::Element& addTimer(ui::Element& seatPanel, int seat) {
    ui::Element& timer = ui::plate(seatPanel, "Timer" + std::to_string(seat), badge)
                             .floating()
                             .at(anchor::right, {12, 0})
                             .hidden();
    timer.pivot = anchor::left;
    timer.row(8).pad(18, 6);
    ui::icon(timer, "clock", 34, theme::gold);
    return ui::text(timer, {}, theme::body.sized(32).bold()).width(72);
}

ui::Element& addLoadingSign(ui::Element& canvas) {
    ui::Element& sign = ui::plate(canvas, "LoadingMessage", badge).at(anchor::top, {0, -130}).hidden();
    sign.row(theme::gap).pad(32, 14);
    spinner(sign, theme::iconSize);
    label(sign, "Online.CatchingUp", theme::body.bold());
    return sign;
}

} // namespace

void addOnlineParts(Game& game) {
    ui::Element& canvas = ui::canvas("GameDezevu");
    auto& synchroniser = canvas.object().add<GameDezevu>();
    game.room = synchroniser;
    for (int seat = 0; seat < seatCount; ++seat)
        addTimer(game.player[seat]->get<ui::Element>(), seat).bind(synchroniser.Timer[seat]);
    addLoadingSign(canvas).bind(synchroniser.LoadingMessage);
    // Below the last seat panel, where it stays clear of the turn's buttons in the corner below.
    ui::Element& seats = game.player[0]->parent()->get<ui::Element>();
    ui::Element& table = ui::text(seats, {}, theme::body.sized(30).bold().outlined()).named("NomberRoom");
    table.bind(synchroniser.NomberRoom).object().setActive(Base.online);
}

} // namespace Tessavon
