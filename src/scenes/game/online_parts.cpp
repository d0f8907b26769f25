#include "scenes/game/online_parts.h"

#include "engine/world.h"
#include "flow/game.h"
#include "online/game/game_dezevu.h"
#include "scenes/waiting_sign.h"

namespace Tessavon {
namespace {

constexpr ui::Look badge = theme::panel.round();
/// Of the portrait in a seat's panel, what the clock leaves of the ring in the seat's colour around it.
constexpr float ringRoom = 8;

/// The clock over the portrait in a seat's panel, whose figures are bound to `figures`. Standing within the
/// panel, it takes no more of the board than the panel does.
ui::Element& addTimer(ui::Element& seatPanel, int seat, Ref<engine::ui::Text>& figures) {
    ui::Element& portrait = seatPanel.object().findChild("Portrait")->get<ui::Element>();
    ui::Element& timer = ui::plate(portrait, "Timer" + std::to_string(seat), badge).inset(ringRoom).hidden();
    timer.column(0, ui::Align::Centre, ui::Align::Centre);
    ui::icon(timer, "clock", 26, theme::gold);
    ui::text(timer, {}, theme::body.sized(28).bold()).bind(figures);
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
    for (int seat = 0; seat < seatCount; ++seat)
        addTimer(game.player[seat]->get<ui::Element>(), seat, synchroniser.Timer[seat]);
    addLoadingSign(canvas).bind(synchroniser.LoadingMessage);
    if (Object* table = engine::world().objects.findByName("NomberRoom"))
        table->get<ui::Element>().bind(synchroniser.NomberRoom);
}

} // namespace Tessavon
