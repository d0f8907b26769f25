/*
 * Handles the buttons with which the seats of a new game are edited. The choices are kept in the
 * shared `SettingPlayer`, and each handler of the editor stores its value there before it asks
 * `NewGame` to show the result. The chosen values reach `savePlayer` only through `ButSavePlayer`.
 */
#include "menus/buttons.h"
#include "menus/setup/new_game.h"
#include "sound/sounds.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

// `SettingPlayer.newGame` must be set before a handler runs, as it is dereferenced unchecked.
NewGame& setup() {
    return *SettingPlayer.newGame;
}

} // namespace

void Buttons::ButPlayer(int row) {
    playClick();
    // Stored first, since `OpenEditingPlayer` gets no argument that names the row.
    SettingPlayer.selectedPlayer = row;
    setup().OpenEditingPlayer();
    setup().PlayerSettings->setActive(true);
}

void Buttons::ButSavePlayer() {
    playClick();
    setup().savePlayer();
    setup().closeEditor();
}

void Buttons::ButClosePlayer() {
    playClick();
    setup().closeEditor();
}

void Buttons::ButSelectedIcon(int icon) {
    playClick();
    // During this call `SettingPlayer.selectedIcon` still holds the previous icon.
    setup().ButSelectedName(icon);
    SettingPlayer.selectedIcon = icon;
    setup().showEditor();
}

void Buttons::ButSelectedColor(int color) {
    playClick();
    SettingPlayer.selectedColor = color;
    setup().showEditor();
}

void Buttons::ButSelectedComp(bool computer) {
    playClick();
    SettingPlayer.selectedComp = computer;
    setup().showEditor();
}

void Buttons::ButSelectedCompTumbler() {
    SettingPlayer.selectedComp = !SettingPlayer.selectedComp;
    setup().showEditor();
}

void Buttons::ButSelectedCompLvl(int level) {
    SettingPlayer.selectedCompLvl = level;
    setup().showEditor();
}

void Buttons::ButSelectedCompLvlStar(int level) {
    ButSelectedCompLvl(level);
}

void Buttons::ButDeletePlayer(int row) {
    playClick();
    setup().DeletePlayer(row);
}

void Buttons::ButSelectedGamerPlay(int row) {
    playClick();
    SettingPlayer.gamerplay = row;
    setup().ResetPlayer();
}

void Buttons::ButSelectedRandomPlay() {
    playClick();
    SettingPlayer.randomgamerplayer = !SettingPlayer.randomgamerplayer;
    setup().ButSelectedRandomPlay();
}

} // namespace Tessavon
