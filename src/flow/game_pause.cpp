#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "services/ads/ads_controller.h"
#include "state/save.h"

namespace Tessavon {
namespace {

/// No ad interrupts a game before more general cards than this have left the deck.
constexpr int cardsWithoutAds = 7;

} // namespace

void Game::PauseGame(bool pause) {
    if (Base.Stages == Stage::Results || tutorialRuns()) return;
    if (pause)
        beginPause();
    else if (Base.PauseGame)
        endPause();
}

void Game::onBackground(bool inBackground) {
    if (!inBackground) {
        if (std::exchange(pausedByBackground_, false)) PauseGame(false);
        return;
    }
    // A game that is paused already was saved when it was paused.
    if (Base.PauseGame) return;
    PauseGame(true);
    pausedByBackground_ = Base.PauseGame;
}

void Game::beginPause() {
    Base.logs += "Pause true \n";
    Save::SaveLog(Base.logs);
    Base.PauseGame = true;
    if (!Base.online) {
        AnimPause();
        CheckActiv("Pause true");
        Base.io = 0;
        // A restored board that still lacks its features would be saved without them, and a game that
        // the pause has finished is over.
        if (counts() && !LoadAnim && Base.Stages != Stage::Results) {
            SaveGame();
            Save::SaveTimeGame();
        }
    }
    showPausePanel(Base.Stages != Stage::Results);
}

void Game::endPause() {
    Base.logs += "Pause false \n";
    Base.PauseGame = false;
    showPausePanel(false);
    if (Base.online) return;
    CheckActiv("Pause false");
    restartTurn();
}

void Game::showPausePanel(bool shown) {
    for (const Ref<Object>& panel : {Pause, NativePause})
        if (panel) panel->setActive(shown);
}

void Game::restartTurn() {
    Base.testcomp = false;
    Base.io = 0;
    Base.Stages = Stage::StartTurn;
}

void Game::AnimPause() {
    finishStep();
    withdrawCard();
}

void Game::finishStep() {
    switch (Base.Stages) {
    case Stage::SetFigure:
    case Stage::TakeBack: NoSelectGamer(); [[fallthrough]];
    case Stage::LayCard:
    case Stage::CheckCard:
    case Stage::HandOver: return restartTurn();
    case Stage::Redraw:
        // The card given up may have left the deck already, so its replacement cannot wait.
        if (destroycardnofreecell && !deckUsedUp()) NewCards();
        return;
    case Stage::RecordMove:
        // The open edges are not known until the contacts with the new free cells have settled.
        engine::world().contacts.step();
        queueMove();
        [[fallthrough]];
    case Stage::ScoreAreas: return finishScoring();
    case Stage::FinalScoring:
        Base.UpdateC();
        scoring_.queueFinalAreas(SellectCard);
        scoring_.finishAtOnce();
        return openResults();
    default: return;
    }
}

void Game::finishScoring() {
    scoring_.finishAtOnce();
    boardCamera().ResetLookClossed();
    if (deckUsedUp())
        Base.Stages = Stage::Redraw;
    else
        NextCard();
    for (const Ref<Card>& placed : SellectCard)
        placed->setOpacity(1);
}

void Game::withdrawCard() {
    unmarkLastCard();
    if (Newcard) {
        Newcard->resetPieces();
        Newcard->object().destroy();
    }
    if (const Ref<FreeCell> cell = std::exchange(SelectFreeCell, nullptr)) {
        cell->object().setActive(true);
        cell->FalseCreate();
    }
}

void Game::showInterstitialIfDue() const {
    const int left = Base.totalCard;
    const bool cardsAllow = left > 0 && left < totalCard - cardsWithoutAds &&
                            AdsFrequencyCountCardInGame != 0 && left % AdsFrequencyCountCardInGame == 0;
    if (Base.online || !cardsAllow || Base.timeGame <= static_cast<float>(AdsFrequencyInGame)) return;
    InterstitialAdsController::Instance()->Show(placeInGame, [] { Base.timeGame = 0; });
    Base.timeGame = 0;
}

} // namespace Tessavon
