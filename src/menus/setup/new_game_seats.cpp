/*
 * Handles the seats of a new game: their rows, the editor for one of them, and the conditions for
 * starting. Filled seats stand at the front of the arrays in `SettingPlayer`, `quantityPlayer`
 * counts them, and `noIcon` marks an empty one. `OpenEditingPlayer` copies a seat into the
 * `selected...` fields, and only `savePlayer` writes it back. `ResetPlayer` redraws marks and
 * buttons after a change, while `refreshRows` renews names and looks each frame that the editor is
 * closed.
 */
#include "localization/localization_manager.h"
#include "menus/setup/new_game.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

using LocalizationManager::Localize;

constexpr int defaultLevel = 2;
constexpr Color laterSeatTint = Color::grey(0.3F);
constexpr Color disabledLabel = Color::grey(0.7843137F).withAlpha(0.5F);

// Gathers what the parallel arrays hold for one seat, so that moving, proposing and saving treat
// it as a whole. The defaults for icon and colour describe an empty seat.
struct Seat {
    std::string name;
    int icon = noIcon;
    int color = noColor;
    bool computer = true;
    int level = defaultLevel;
};

Seat seatAt(int index) {
    return {SettingPlayer.namePlayer[index], SettingPlayer.iconPlayer[index],
            SettingPlayer.colorPlayer[index], SettingPlayer.comp[index], SettingPlayer.complvl[index]};
}

void setSeat(int index, Seat seat) {
    SettingPlayer.namePlayer[index] = std::move(seat.name);
    SettingPlayer.iconPlayer[index] = seat.icon;
    SettingPlayer.colorPlayer[index] = seat.color;
    SettingPlayer.comp[index] = seat.computer;
    SettingPlayer.complvl[index] = seat.level;
}

// `seat` itself is not looked at, so passing the number of players checks exactly the filled
// seats.
bool anyPersonBefore(int seat) {
    for (int earlier = 0; earlier < seat; ++earlier)
        if (!SettingPlayer.comp[earlier]) return true;
    return false;
}

bool taken(const PerSeat<int>& held, int value) {
    return std::ranges::find(held, value) != held.end();
}

/// The colour that goes with the icon if it is free; else a free one whose own icon is in use.
int proposedColor(int icon) {
    if (!taken(SettingPlayer.colorPlayer, icon)) return icon;
    // If icon 0 holds colour 1, a new player with icon 1 finds colour 1 taken and gets colour 0.
    // While the filled seats have distinct icons and distinct colours, a match exists: one colour
    // is spent on an icon not in use, which leaves another icon's colour free.
    for (int color = colorCount - 1; color >= 0; --color)
        if (taken(SettingPlayer.iconPlayer, color) && !taken(SettingPlayer.colorPlayer, color)) return color;
    return noColor;
}

Seat proposedSeat(int index) {
    int icon = 0;
    // Finds the lowest icon that no seat holds: with 0, 1 and 3 in use, it is 2.
    while (taken(SettingPlayer.iconPlayer, icon))
        ++icon;
    // A seat with no person before it is proposed as a person, later ones as computers, since a
    // game needs at least one person.
    return {SettingPlayerState::NamePlayer(icon), icon, proposedColor(icon), anyPersonBefore(index)};
}

void translateDefaultName(std::string& name) {
    for (int icon = 0; icon < iconCount; ++icon) {
        // A name in neither list was typed by the player and stays as it is.
        if (name != SettingPlayerState::name0[icon] && name != SettingPlayerState::name1[icon]) continue;
        name = SettingPlayerState::NamePlayer(icon);
        return;
    }
}

/// The key of the reason why the game cannot start, or null.
const char* obstacleToStart() {
    if (SettingPlayer.quantityPlayer < minPlayers) return "NewGame.MinPlayer";
    return anyPersonBefore(SettingPlayer.quantityPlayer) ? nullptr : "NewGame.MinHuman";
}

} // namespace

void NewGame::ResetPlayer() {
    IconGamerPlay->on = SettingPlayer.randomgamerplayer;
    // After a deletion the index can lie past the last player, such as 3 with three players left;
    // seat 0 then begins.
    if (SettingPlayer.gamerplay >= SettingPlayer.quantityPlayer) SettingPlayer.gamerplay = 0;
    for (int seat = 0; seat < seatCount; ++seat) {
        const PlayerNewGame& row = *Player[seat];
        const bool filled = seat < SettingPlayer.quantityPlayer;
        // One row more than is filled: with 2 players, rows 0 and 1 show, and the empty row 2 for
        // adding a third.
        row.object().setActive(seat <= SettingPlayer.quantityPlayer);
        row.DeletePayer->setActive(filled);
        row.CompHuman->setActive(filled && SettingPlayer.comp[seat]);
        showLevel(row.Stars, SettingPlayer.complvl[seat]);
        row.GamerPlay->setActive(filled && !SettingPlayer.randomgamerplayer);
        row.IconGamerPlay->color = seat == SettingPlayer.gamerplay ? Color::white() : laterSeatTint;
    }
}

void NewGame::refreshRows() {
    for (int seat = 0; seat < seatCount; ++seat) {
        const bool empty = SettingPlayer.iconPlayer[seat] == noIcon;
        if (!empty) translateDefaultName(SettingPlayer.namePlayer[seat]);
        Player[seat]->showLook(SettingPlayer.iconPlayer[seat], SettingPlayer.colorPlayer[seat]);
        Player[seat]->NamePlayer->text =
            empty ? Localize("NewGame.AddPlayer") : SettingPlayer.namePlayer[seat];
        Player[seat]->NamePlayer->color = empty ? theme::muted : theme::cream;
    }
}

void NewGame::refreshStartButton() {
    const char* obstacle = obstacleToStart();
    StartGame->interactable = obstacle == nullptr;
    StartGame1->color = obstacle ? disabledLabel : Color::white();
    SaveText->object().setActive(obstacle != nullptr);
    if (obstacle) SaveText->text = Localize(obstacle);
}

void NewGame::DeletePlayer(int seat) {
    // Closes the gap: deleting seat 1 moves seat 2 to 1, seat 3 to 2 and so on, and the last seat
    // is then emptied.
    for (int later = seat + 1; later < seatCount; ++later)
        setSeat(later - 1, seatAt(later));
    setSeat(seatCount - 1, {Localize("NewGame.AddPlayer")});
    // Has to precede `ResetPlayer`, which decides by this count which rows to show.
    --SettingPlayer.quantityPlayer;
    ResetPlayer();
}

void NewGame::OpenEditingPlayer() {
    const int edited = SettingPlayer.selectedPlayer;
    const Seat seat = SettingPlayer.iconPlayer[edited] == noIcon ? proposedSeat(edited) : seatAt(edited);
    Name->setText(seat.name);
    SettingPlayer.selectedIcon = seat.icon;
    SettingPlayer.selectedColor = seat.color;
    SettingPlayer.selectedComp = seat.computer;
    SettingPlayer.selectedCompLvl = seat.level;

    // Locks from the last edited seat would otherwise remain. The edited seat is left out of the
    // new ones, so its own icon and colour can still be picked.
    look->unlockAll();
    for (int other = 0; other < seatCount; ++other)
        if (other != edited) look->lock(SettingPlayer.iconPlayer[other], SettingPlayer.colorPlayer[other]);
    showEditor();
}

void NewGame::showEditor() {
    const bool computer = SettingPlayer.selectedComp;
    const int level = SettingPlayer.selectedCompLvl;
    look->show(SettingPlayer.selectedIcon, SettingPlayer.selectedColor);
    CompHuman->setLocalScale({computer ? 1 : -1, 1, 1});
    Underline[0]->setActive(!computer);
    Underline[1]->setActive(computer);
    sliderWindows->setActive(computer);
    sliderBut->setValue(level);
    showLevel(StarBot, level);
    levelName->text = Localize("NewGame.Level" + std::to_string(level));
}

void NewGame::ButSelectedName(int icon) {
    // Compares with the default name of the old icon, so this must run before `selectedIcon`
    // changes. A typed name does not match and is kept.
    if (Name->text() == SettingPlayerState::NamePlayer(SettingPlayer.selectedIcon))
        Name->setText(SettingPlayerState::NamePlayer(icon));
}

void NewGame::savePlayer() {
    // The first empty seat has the index `quantityPlayer`: with 2 players, saving seat 2 makes
    // them 3, while saving seat 0 or 1 replaces a player.
    if (SettingPlayer.selectedPlayer == SettingPlayer.quantityPlayer) ++SettingPlayer.quantityPlayer;
    setSeat(SettingPlayer.selectedPlayer,
            {Name->text(), SettingPlayer.selectedIcon, SettingPlayer.selectedColor,
             SettingPlayer.selectedComp, SettingPlayer.selectedCompLvl});
    ResetPlayer();
}

void NewGame::closeEditor() {
    // Also lets `onFrame` refresh the rows again.
    SettingPlayer.selectedPlayer = noSelectedSeat;
    PlayerSettings->setActive(false);
}

} // namespace Tessavon
