/*
 * Builds the row of one seat, itself a button with smaller buttons inside, and binds the changing
 * parts to a `PlayerNewGame`. Marks and small buttons begin hidden; the screen that owns the row
 * switches them on and sets its look through `showLook` and `showLevel`.
 */
#include "menus/setup/player_new_game.h"

#include "engine/art.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

constexpr float rowHeight = 116;
constexpr float discSize = 100;
constexpr float smallButtonSize = 76;
constexpr float starSize = 34;
constexpr const char* IconAddPlayer = "empty_seat";

void addComputerMark(ui::Element& row, PlayerNewGame& parts) {
    ui::Element& mark = row.child("Computer").row(4).hidden().bind(parts.CompHuman);
    ui::icon(mark, "computer", theme::iconSize, theme::muted).position.x = -8;
    // Each star is a gold one laid over an unlit one. Only the gold one is bound, so hiding it
    // leaves the unlit star in view.
    for (Ref<Object>& star : parts.Stars)
        ui::icon(ui::icon(mark, "star", starSize, theme::unlit), "star", starSize, theme::gold).bind(star);
}

} // namespace

void showLevel(const LevelStars& stars, int level) {
    // Levels count from 0, so level 0 lights one star and level 1 lights two.
    for (int star = 0; star < computerLevelCount; ++star)
        stars[star]->setActive(level >= star);
}

void PlayerNewGame::showLook(int icon, int color) const {
    const bool empty = icon == noIcon;
    // A missing icon overrides any colour, and `noColor` must not reach the array as an index.
    ColorPlayer->color = empty || color == noColor ? Color::white() : SettingPlayerState::color[color];
    IconPlayer->sprite = empty ? engine::art(IconAddPlayer) : portrait(icon);
}

ui::Element& playerRow(ui::Element& parent, std::string name, PlayerRowActions actions) {
    // `actions` is the function's own copy, so each handler can be moved out of it, once.
    ui::Element& row = ui::button(parent, std::move(name), std::move(actions.onPress), theme::well);
    auto& parts = row.height(rowHeight).row(theme::gap).pad(theme::gap, 0).object().add<PlayerNewGame>();
    ui::Element& rim = ui::plate(row, "Rim", theme::knob).size(discSize);
    ui::plate(rim, "Color", theme::disc).inset(2).bind(parts.ColorPlayer);
    ui::image(rim, nullptr).inset(10).bind(parts.IconPlayer);
    ui::text(row, {}, theme::body.sized(40).bold()).named("Name").grow().bind(parts.NamePlayer);
    addComputerMark(row, parts);
    ui::icon(row, "confirm", smallButtonSize, theme::good).named("Ready").hidden().bind(parts.Ready);

    ui::Element& first = ui::button(row, "First", std::move(actions.onFirst), theme::well.round());
    ui::icon(first.size(smallButtonSize).hidden().bind(parts.GamerPlay), "flag").bind(parts.IconGamerPlay);
    iconButton(row, "Delete", "trash", std::move(actions.onDelete))
        .size(smallButtonSize)
        .hidden()
        .bind(parts.DeletePayer);
    // The portrait was made without a sprite; this gives the row the look of an empty seat until
    // the first refresh.
    parts.showLook(noIcon, noColor);
    return row;
}

} // namespace Tessavon
