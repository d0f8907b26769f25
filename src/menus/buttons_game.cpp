#include "board/turn.h"
#include "flow/game.h"
#include "menus/buttons.h"
#include "services/ads/ads_controller.h"
#include "sound/sounds.h"

namespace Tessavon {
namespace {

/// A button that is still sliding away must not make a move for another device.
bool mayMove() {
    return !Base.online || localPersonToMove();
}

void showResults(bool shown) {
    Base.PauseGame = shown;
    for (const Ref<Object>& panel : {Base.Game->Results, Base.Game->NativeResults})
        if (panel) panel->setActive(shown);
}

void lookAtBoard() {
    // The player may have left the game by the time an ad ends.
    if (!Base.Game) return;
    Base.Game->lookMap = true;
    showResults(false);
}

} // namespace

void Buttons::SelectCard() {
    playClick();
    if (mayMove()) Base.Game->SelectCard();
}

void Buttons::NoSelectGamer() {
    playClick();
    if (mayMove()) Base.Game->NoSelectGamer();
}

void Buttons::SelectGamer() {
    playClick();
    if (mayMove()) Base.Game->SelectGamer();
}

void Buttons::ButPause() {
    playClick();
    if (Base.Stages == Stage::Results) return showResults(true);
    Base.Game->PauseGame(true);
}

void Buttons::ButContinueGame() {
    playClick();
    Base.Game->PauseGame(false);
}

void Buttons::ButLookMap() {
    if (Base.Game->lookMap) {
        playClick();
        lookAtBoard();
    } else {
        RewardedAdsController::Instance()->Show("", lookAtBoard);
    }
}

} // namespace Tessavon
