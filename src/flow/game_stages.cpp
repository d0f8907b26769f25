/*
 * Advances the game by one stage step per frame. onFrame first broadcasts the stage to the
 * listeners of Base and then runs that stage's handler, which waits or sets Base.Stages for a
 * later frame. Base.io counts the steps since a stage reset it, and several handlers wait on it.
 * Moves that wait in the queue enter through awaitCard, awaitTakeBack and awaitFigure, so they
 * pass through the same stages as a local turn. ScoreAreas serves both a turn and the end of the
 * game.
 */
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "state/save.h"
#include "state/setting_player.h"

// The stage machine. A turn runs StartTurn, LayCard, CheckCard, perhaps TakeBack, SetFigure, RecordMove
// and ScoreAreas. The game ends with FinalScoring, ScoreAreas and Results.

namespace Tessavon {
namespace {

// The fixed steps for which a stage lets the contacts settle.
constexpr int stepsBeforeCheck = 2;
constexpr int stepsBeforeTurn = 3;
constexpr int stepsBeforeRecord = 5;

bool drawnCardFitsSomewhere() {
    // The search stops at the first cell that fits, so the cells after it are not reset by this
    // call.
    return std::ranges::any_of(FreeCell::all(), [](const Ref<FreeCell>& cell) {
        cell->ResetFreeCell();
        return cell->comformity;
    });
}

void broadcastStage() {
    using enum Stage;
    Base.UpdateA();
    // Read once, after UpdateA: a stage set during UpdateA counts for this frame, while one set
    // during UpdateC does not change which of the later broadcasts go out.
    const Stage stage = Base.Stages;
    if (stage == CheckCard || stage == SetFigure || stage == ScoreAreas || stage == FinalScoring)
        Base.UpdateC();
    if (stage == RecordMove || stage == StartTurn) Base.UpdateT();
    if (stage == ScoreAreas || stage == Results) Base.UpdateS();
}

} // namespace

void Game::onFrame() {
    SettingPlayer.comp = comps;
    Base.timeGame += engine::frameTime();
    if (Base.online) {
        colourLastCardMarkers();
        yieldToWaitingMove();
    }
    broadcastStage();
    runStage();
}

void Game::runStage() {
    switch (Base.Stages) {
    case Stage::Redraw: return replaceCard();
    case Stage::LayCard: return awaitCard();
    case Stage::CheckCard: return checkCard();
    case Stage::SetFigure: return awaitFigure();
    case Stage::RecordMove: return recordMove();
    case Stage::ScoreAreas: return scoreAreas();
    case Stage::FinalScoring: return startFinalScoring();
    case Stage::StartTurn: return startTurn();
    case Stage::Results: return showResults();
    case Stage::HandOver: return handOver();
    case Stage::TakeBack: return awaitTakeBack();
    case Stage::TutorialHold: return;
    }
}

void Game::startTurn() {
    if (Base.io < stepsBeforeTurn || heldByPause()) return CheckActiv("Stages 7 Load");
    if (Base.online) paceTurn();
    // LoadAnim is cleared as it is read, so the animals of a continued game are loaded at its
    // first turn and not again.
    if (std::exchange(LoadAnim, false)) LoadAnimal();
    showInterstitialIfDue();

    Base.Stages = deckUsedUp() ? Stage::FinalScoring : Stage::LayCard;
    comp = computerToMove();
    if (comp) Base.io = 0;
    // The stage may have come and gone between two frames of the cells.
    for (const Ref<FreeCell>& cell : FreeCell::all())
        cell->FalseCreate();
    CheckActiv("Stages = 7");
    CheckFreeCell();
}

void Game::awaitCard() {
    if (moveWaiting()) return replayCard();
    const bool playedElsewhere = Base.online && !Base.playerThis[Base.gamerplay] && !computerToMove();
    if (Base.io < 0 || Base.testcomp || playedElsewhere) return;

    // A card already put on a chosen cell is not given up, even if no other cell would take it.
    if (!drawnCardFitsSomewhere() && !SelectFreeCell) return giveUpCard();
    destroycardnofreecell = false;
    if (comp) startComputer();
}

void Game::startComputer() {
    if (const Ref<Object>& seat = player[Base.gamerplay])
        for (ComputerPlayer* computer : seat->findAll<ComputerPlayer>())
            if (computer->enabled()) computer->GoComp();
    // HandOver lasts one frame. handOver then returns to LayCard with comp cleared and testcomp
    // set, so awaitCard neither starts the computer twice nor gives up its card while it is at
    // work.
    Base.Stages = Stage::HandOver;
}

void Game::handOver() {
    comp = false;
    Base.testcomp = true;
    Base.io = 0;
    Base.Stages = Stage::LayCard;
}

void Game::replaceCard() {
    if (heldByPause()) return;
    if (deckUsedUp())
        Base.Stages = Stage::FinalScoring;
    else
        NewCards();
}

void Game::checkCard() {
    if (Base.io < stepsBeforeCheck) return;
    Base.io = 0;
    additionalGamer = Newcard->has(FeatureTag::AdditionalGamer);
    // The extra figure joins the supply before the figures are offered, so it can be set on this
    // very card.
    if (additionalGamer) ++Base.FreeGamer[Base.gamerplay];
    // A Shaman puts TakeBack before the choice of a figure; for other cards the figures are
    // offered at once.
    if (Newcard->has(FeatureTag::Shaman)) {
        RemuveGamer();
        Base.Stages = Stage::TakeBack;
    } else {
        offerFigures();
    }
}

void Game::awaitTakeBack() {
    onClick();
    if (load) replayTakeBack();
}

void Game::awaitFigure() {
    if (Base.online) paceFigureStep();
    if (load) replayFigure();
}

void Game::recordMove() {
    // Online, the computer takes over a seat for one move only.
    if (Base.online) SettingPlayer.comp[Base.gamerplay] = false;
    Base.nombergamer = 0;
    if (Base.io >= stepsBeforeRecord) queueMove();
}

void Game::queueMove() {
    NextStepOnline();
    scoring_.queueFinishedAreas(*Newcard);
    Base.Stages = Stage::ScoreAreas;
}

void Game::scoreAreas() {
    // The stage stays here, frame after frame, until the queue is empty. Then a used-up deck leads
    // to the results and any other deck to the next card.
    if (!scoring_.empty()) return scoring_.animate(timeanimationMax);
    boardCamera().ResetLookClossed();
    if (deckUsedUp()) return openResults();
    NextCard();
    advanceTutorialAt(TutorialStep::endTurn);
}

void Game::startFinalScoring() {
    Save::SaveCards(setCards);
    SettingPlayer.room.clear();
    SettingPlayer.SaveRoom();
    scoring_.queueFinalAreas(SellectCard);
    Base.Stages = Stage::ScoreAreas;
}

} // namespace Tessavon
