#include "scenes/game/online_parts.h"

#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "online/game/game_dezevu.h"
#include "scenes/waiting_sign.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr ui::Look badge = theme::panel.round();

/// The clock beside a seat's panel, whose figures are bound to `figures`.
ui::Element& addTimer(ui::Element& seatPanel, int seat, Ref<engine::ui::Text>& figures) {
    ui::Element& timer = ui::plate(seatPanel, "Timer" + std::to_string(seat), badge)
                             .floating()
                             .at(anchor::right, {12, 0})
                             .hidden();
    timer.pivot = anchor::left;
    timer.row(8).pad(18, 6);
    ui::icon(timer, "clock", 34, theme::gold);
    ui::text(timer, {}, theme::body.sized(32).bold()).width(72).bind(figures);
    return timer;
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
    // A card laid beside the seat panels is brought out from under the clock and the table's name too.
    auto& camera = *engine::world().objects.findComponent<ControlCamera>();
    for (int seat = 0; seat < seatCount; ++seat)
        camera.alsoClearOf(addTimer(game.player[seat]->get<ui::Element>(), seat, synchroniser.Timer[seat]));
    addLoadingSign(canvas).bind(synchroniser.LoadingMessage);
    // Below the last seat panel, where it stays clear of the turn's buttons in the corner below.
    ui::Element& seats = game.player[0]->parent()->get<ui::Element>();
    ui::Element& table = ui::text(seats, {}, theme::body.sized(30).bold().outlined()).named("NomberRoom");
    table.bind(synchroniser.NomberRoom).object().setActive(Base.online);
    camera.alsoClearOf(table);
}

} // namespace Tessavon
