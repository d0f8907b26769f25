/*
 * Runs the set-up of a local game: mode and additions on one page, seats on the next, and a
 * catalogue that can cover either. The handlers write to the shared `Base` and `SettingPlayer` and
 * redraw the ticks from there. Each frame moves the fade of the additions on, then refreshes the
 * seat rows or, while a seat is edited, the save button, and last the start button.
 */
#include "menus/setup/new_game.h"

#include "menus/catalogue/view_cards.h"
#include "sound/sounds.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "widgets/fade_step.h"

namespace Tessavon {
namespace {

/// Below this opacity the additions cannot be chosen.
constexpr float choosableOpacity = 0.7F;

/// The opacity of the additions after this frame's step toward `target`.
float animParameter(float opacity, float target) {
    constexpr float slowestFade = 2;
    return fadeStep(opacity, target, slowestFade);
}

// Pairs windows and flags by index. Flags beyond the last window are ignored, so one type of flags
// serves rows of 3, 5 and 2 windows.
template <class Windows>
void showTicks(const Windows& windows, const ModeFlags& chosen) {
    int index = 0;
    for (const Ref<WindowGameMod>& window : windows)
        window->showChosen(chosen[index++]);
}

} // namespace

void NewGame::onFirstFrame() {
    SettingPlayer.selectedIcon = noIcon;
    SettingPlayer.selectedComp = false;
    SettingPlayer.selectedPlayer = noSelectedSeat;
    SettingPlayer.selectedColor = noColor;
    SettingPlayer.selectedCompLvl = 0;
    Base.online = false;
    SettingPlayer.newGame = this;
    // The seats must be loaded before `ResetPlayer` draws them.
    SettingPlayer.LoadPlayer();
    ResetGameMod(true);
    ResetPlayer();
    Base.continueonline = false;
}

void NewGame::onFrame() {
    SetHightGameMod();
    // `selectedPlayer` doubles as the sign that the editor is open.
    if (SettingPlayer.selectedPlayer == noSelectedSeat) {
        refreshRows();
    } else {
        SaveBut->interactable = !Name->text().empty() && SettingPlayer.selectedColor != noColor &&
                                SettingPlayer.selectedIcon != noIcon;
    }
    refreshStartButton();
}

void NewGame::SetGameMod(int mode) {
    playClick();
    for (int i = 0; i < modeFlagCount; ++i) {
        // Only a real change of mode starts the fade and drops the additions; pressing the present
        // mode finds no other flag set.
        if (i != mode && Base.gameMod[i]) {
            setAlpha = 0;
            Base.gameAddition = {};
        }
        Base.gameMod[i] = i == mode;
    }
    ResetGameMod(false);
}

void NewGame::SetAdditionCard(int addition) {
    playClick();
    Base.gameAddition[addition] = !Base.gameAddition[addition];
    ResetGameMod(false);
}

void NewGame::SetOptions(int option) {
    playClick();
    Base.options[option] = !Base.options[option];
    ResetGameMod(false);
}

void NewGame::SetHightGameMod() {
    if (!CanvasNewGame[ModePage]->active()) return;
    float& opacity = AddWindows->opacity;
    opacity = animParameter(opacity, setAlpha);
    // Runs in both directions of the fade: an addition tapped at opacity 0.5 is cleared again by
    // the next frame.
    if (opacity < choosableOpacity) Base.gameAddition = {};
    const bool fadedOut = setAlpha == 0 && opacity == 0;
    // The windows are laid out anew at opacity 0, where the move cannot be seen, and the target
    // turns to 1 to fade them in.
    if (fadedOut) setAlpha = 1;
    ResetGameMod(fadedOut);
}

void NewGame::ResetGameMod(bool first) {
    showTicks(GameMods, Base.gameMod);
    showTicks(AdditionCards, Base.gameAddition);
    showTicks(Options, Base.options);
    if (first) arrangeAdditions();
}

void NewGame::arrangeAdditions() {
    const auto& places = Base.gameMod[DeckMode::BothDecks] ? posXAddMod2 : posXAdd;
    for (int i = 0; i < additionCount; ++i) {
        Object& window = AdditionCards[i]->object();
        // In mode 0, for example, window 0 shows beside windows 2, 3 and 4, which stand at -145,
        // 235 and 615, while window 1 is hidden.
        const bool common = i >= firstCommonAddition;
        if (common) window.get<ui::Element>().position.x = places[i - firstCommonAddition];
        window.setActive(common || Base.gameMod[i]);
    }
}

void NewGame::turnPage(Page from, Page to) {
    CanvasNewGame[from]->setActive(false);
    CanvasNewGame[to]->setActive(true);
}

void NewGame::NextNewGame() {
    playClick();
    turnPage(ModePage, SeatPage);
}

void NewGame::BackNewGame() {
    playClick();
    // With the editor open the arrow closes only that, without saving; the next press turns the
    // page.
    if (SettingPlayer.selectedPlayer != noSelectedSeat) return closeEditor();
    turnPage(SeatPage, ModePage);
}

bool NewGame::stepBack() {
    if (CanvasNewGame[CataloguePage]->active()) {
        closeCatalogue();
    } else if (CanvasNewGame[SeatPage]->active()) {
        turnPage(SeatPage, ModePage);
    } else {
        return false;
    }
    return true;
}

void NewGame::OpenCanvasViewCards(int tab) {
    // The page hidden here is remembered for `closeCatalogue`. Entries 2 and 3 have no page, hence
    // the test for null.
    for (const Ref<Object>& page : CanvasNewGame)
        if (page && page->switchedOn()) LastCanvas = page->setActive(false);
    CanvasNewGame[CataloguePage]->setActive(true);
    OpenViewCards(tab);
}

void NewGame::OpenViewCards(int tab) {
    playClick();
    catalogue->select(tab);
}

void NewGame::BackViewCards() {
    playClick();
    closeCatalogue();
}

// Needs an earlier `OpenCanvasViewCards`, which sets `LastCanvas`.
void NewGame::closeCatalogue() {
    CanvasNewGame[CataloguePage]->setActive(false);
    LastCanvas->setActive(true);
}

} // namespace Tessavon
