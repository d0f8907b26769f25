/*
 * Builds the column of seat panels at the left edge and the ad strip that shares it. Each panel's
 * object is bound to `game.player[seat]` and carries a `Player`, whose references to the texts,
 * icons and ring are filled as these are made. Bots and online timers are attached to the same
 * objects later, so the panels must exist before them. `addSeatPortrait` also serves the results
 * table.
 */
#include "engine/art.h"
#include "flow/game.h"
#include "hud/ad_panels.h"
#include "hud/player.h"
#include "hud/screen_fit.h"
#include "scenes/game/interface.h"
#include "services/ads/native_ads_google.h"

namespace Tessavon {

namespace {

/// Wide enough for a three-digit score beside both supplies.
constexpr Vec2 panelSize{330, 112};
/// Close enough that a caption over the turn's buttons fits below the sixth panel, grown.
constexpr float panelGap = 24;
constexpr Vec2 corner{20, -28};
// With 20 units of margin and a width of 330, `Player::grownScale` may be at most 400 / 330, about
// 1.21, before a grown panel leaves its column.
static_assert(corner.x + panelSize.x * Player::grownScale <= seatColumnWidth);

void addSupply(ui::Element& row, const std::string& figure, Ref<ui::Graphic>& symbol, Ref<ui::Text>& count) {
    // As a float it keeps the fraction in the halo's inset: 38 * 15 / 100 is 5.7, which makes the
    // halo 49.4 wide.
    constexpr float side = 38;
    auto& picture = ui::image(row, engine::art(figure)).size(side).bind(symbol);
    // A black or navy symbol would melt into the dark panel without a wide light rim; the halo's
    // picture reaches 15% beyond the figure's on each side.
    ui::image(picture, engine::art(figure + "_halo")).inset(-side * 15 / 100);
    ui::text(row, {}, theme::body.sized(30).bold()).width(26).bind(count);
}

void addStanding(ui::Element& column, Player& player) {
    auto& row = column.child("Standing").height(46).row(4);
    ui::text(row, "0", theme::body.sized(40).bold().colored(theme::gold)).grow().bind(player.ScorePlayer);
    addSupply(row, "figures/hunter", player.IconGammer, player.Gamer);
    addSupply(row, "figures/hut", player.IconHut, player.Hut);
}

void addSeatPanel(ui::Element& seats, Game& game, int seat) {
    auto& panel =
        ui::plate(seats, "Player" + std::to_string(seat), theme::seat).size(panelSize.x, panelSize.y);
    // Scaled about the middle of its left edge, a panel grows to the right only. The assertion on
    // `corner` counts on that.
    panel.pivot = anchor::left;
    ui::pressable(panel, [seat] { Base.Game->LookPlayer(seat); }).row(10).pad(10, 0).bind(game.player[seat]);
    auto& player = panel.object().add<Player>(seat);
    ui::plate(panel, "Highlight", theme::seatHighlight).floating().bind(player.highlight);

    addSeatPortrait(panel, 90, player.IconPlayer, player.ColorPlayer);
    auto& column = panel.child("Details").grow().column();
    ui::text(column, {}, theme::body.bold()).height(42).with<TextHeight>(30.0F).bind(player.NamePlayer);
    addStanding(column, player);
}

void addAdStrip(ui::Element& column, ui::Element& seats, Game& game) {
    auto& holder = column.child("NativePlayer").bind(game.NativePlayer);
    auto& strip = holder.object().add<OpenNativePlayer>();
    auto& slide = holder.child("Strip").bind(strip.NativePlayerObj);
    auto& ad = slide.child("Ad").at(anchor::topLeft).size(640, 220).with<ui::Group>().bind(strip.NativeAd);
    addNativeAd(holder.object(), ad);
    seats.bind(strip.Players);
    // The references are read here, so the pause and results panels must have been built before
    // the seats.
    strip.Pause = {game.Pause, game.Results};
}

} // namespace

ui::Element& addSeatPortrait(ui::Element& parent, float size, Ref<ui::Image>& picture,
                             Ref<ui::Graphic>& ring) {
    // `addTimer` looks this element up by the name "Portrait", so the two must change together.
    auto& frame = ui::plate(parent, "Portrait", ui::Look::flat(theme::cream, 0).round()).size(size);
    ui::plate(frame, "Color", ui::Look::flat(Color::white(), 0).round()).inset(2).bind(ring);
    // At size 90 the ring's disc is 86 across and the picture 72, which leaves 7 units of the
    // seat's colour in sight around it.
    ui::image(frame, {}).inset(size / 10).bind(picture);
    return frame;
}

void addSeatPanels(ui::Element& canvas, Game& game) {
    auto& column = canvas.child("SeatColumn").at(anchor::topLeft, corner).size(1);
    // Six panels reach 6 * 112 + 5 * 24 = 792 units down from the corner, before any growth.
    auto& seats = column.child("Seats").at(anchor::topLeft).column(panelGap);
    for (int seat = 0; seat < seatCount; ++seat)
        addSeatPanel(seats, game, seat);
    addAdStrip(column, seats, game);
}

} // namespace Tessavon
