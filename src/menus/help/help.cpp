/*
 * Runs the rules screen. Arrows and swipes both end in `ButPage`, which swaps the visible page and
 * recolours dots and arrows. The mode of the rules is kept in `Base.HelpGameMod`, outside the
 * screen.
 */
#include "menus/help/help.h"

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "localization/localization_manager.h"
#include "menus/buttons.h"
#include "sound/sounds.h"
#include "state/base.h"

namespace Tessavon {
namespace {

/// In pixels of the reference screen.
constexpr float shortestSwipe = 200;

// Coming from a game, the rules open on the first mode flagged there, or on the mode last shown if
// none is; from elsewhere they open on the base deck.
int modeToShow() {
    if (Switch::PreviousScene() != "Game") return DeckMode::BaseDeck;
    for (const int mode : {DeckMode::BaseDeck, DeckMode::SecondDeck, DeckMode::BothDecks})
        if (Base.gameMod[mode]) return mode;
    return Base.HelpGameMod;
}

} // namespace

void Help::onFirstFrame() {
    // A step of zero shows the current page, as all start hidden, and tints the arrows.
    ButPage(0);
    Base.HelpGameMod = modeToShow();
    markOnly(ButtonGameMod, Base.HelpGameMod);
    Base.help = false;
    Base.Stages = Stage::Redraw;
}

void Help::onFrame() {
    const engine::Input& input = engine::input();
    if (input.mouseDown()) XYstart = input.mousePosition();
    if (!input.mouseUp()) return;
    // Scaled to the reference width: on a screen half as wide, a drag of 120 pixels counts as 240
    // and turns the page. A drag to the right goes back.
    const float swipe =
        (input.mousePosition().x - XYstart.x) * ui::Canvas::referenceSize.x / engine::screen().size().x;
    if (std::abs(swipe) > shortestSwipe) ButPage(swipe > 0 ? -1 : 1);
}

void Help::ButPage(int step) {
    const int next = page + step;
    if (next < 0 || next >= PageUI.count()) return;
    // Must come before `page` changes, since `setPageShown` works on the current page.
    setPageShown(false);
    page = next;
    setPageShown(true);
    const bool isLast = page == PageUI.count() - 1;
    Arrow[Next]->color = isLast ? ButNo : ButYEs;
    Arrow[Previous]->color = page == 0 && !isLast ? ButNo : ButYEs;
}

void Help::setPageShown(bool shown) const {
    PageUI[page]->setActive(shown);
    PageSprite[page]->setActive(shown);
    Points[page]->color = shown ? ButYEs : otherDot;
}

void Help::SetGameMod(int mode) const {
    playClick();
    Base.HelpGameMod = mode;
    markOnly(ButtonGameMod, mode);
    // Setting the same language again rewrites the texts, so the mode has to be stored first.
    LocalizationManager::setLanguage(LocalizationManager::Language());
}

void Help::StartHelpGame() {
    // Set before the scene loads; `onFirstFrame` clears it when the rules are next opened.
    Base.help = true;
    Base.online = false;
    engine::world().scenes.load("LoadScene");
}

} // namespace Tessavon
