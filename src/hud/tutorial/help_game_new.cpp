/*
 * Drives the tutorial game by the shared step number `Base.stagehelp`. Each frame the windows of
 * that step are lit, and the step decides whether the game is held, the computer's move is delayed
 * or the camera is brought back to the move. `NextMessage` goes on by one step and closes the
 * tutorial at the last, while `EndHelpGame` breaks it off. While enabled, the component keeps the
 * old hints disabled and shows the skip button instead of the pause and hint buttons.
 */
#include "hud/tutorial/help_game_new.h"

#include "board/turn.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "hud/tutorial/targets.h"
#include "services/analytics/analytics_client.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/statistics.h"

namespace Tessavon {
namespace {

/// The computer would otherwise have moved before its message can be read.
constexpr float secondsBeforeComputerMoves = 2;

void setShown(const Ref<Object>& button, bool shown) {
    if (button) button->setActive(shown);
}

void storeAsPlayed() {
    Base.help = false;
    Settings.saveHelp();
}

bool playerHoldsBoard() {
    const engine::Input& input = engine::input();
    return Base.EditCamera != CameraGesture::Idle || input.mouseHeld() || !input.touches().empty();
}

/// The player may look around, but gets back what they have pushed off the screen or under a window.
void keepMoveInView() {
    // The view is left alone while the player drags or touches, or the camera would move against
    // their hand.
    if (!localPersonToMove() || playerHoldsBoard()) return;
    const Ref<Card>& card = Base.Game->Newcard;
    const std::optional<Vec3> cell = card ? card->position() : tutorialCell();
    if (cell && !cellTarget(*cell)) boardCamera().showTutorialView();
}

} // namespace

void HelpGameNew::onEnable() {
    setShown(pause, false);
    setShown(help, false);
    setShown(endHelpGame, true);
    helpPause->interactable = settingPause->interactable = false;
    helpGameOld->setEnabled(false);
}

void HelpGameNew::onDisable() {
    setShown(pause, true);
    setShown(help, true);
    setShown(endHelpGame, false);
    if (helpGameOld) helpGameOld->setEnabled(true);
}

void HelpGameNew::onFrame() {
    SetActivWindows();
    secondsAtStep_ += engine::frameTime();
    if (tutorialAt(TutorialStep::holdGame))
        Base.Stages = Stage::TutorialHold;
    else if (tutorialAt(TutorialStep::computerMoves))
        announceComputer();
    else if (tutorialRuns())
        keepMoveInView();
}

void HelpGameNew::announceComputer() {
    // Other stages are left as they are, so a computer's turn that is already under way is not
    // thrown back to its start.
    if (Base.Stages != Stage::StartTurn && Base.Stages != Stage::TutorialHold) return;
    Base.Stages = secondsAtStep_ < secondsBeforeComputerMoves ? Stage::TutorialHold : Stage::StartTurn;
    boardCamera().showTutorialView();
}

void HelpGameNew::NextMessage() {
    if (!tutorialRuns()) return;
    // Must come before the step changes. `onFrame` sets the hold anew in each frame of this step,
    // but at an ordinary step nothing there lifts it.
    if (tutorialAt(TutorialStep::holdGame)) Base.Stages = Stage::StartTurn;
    if (Base.stagehelp == TutorialStep::last) finish();
    ++Base.stagehelp;
    secondsAtStep_ = 0;
}

void HelpGameNew::finish() {
    Base.stagehelp = BaseState::tutorialEnded;
    storeAsPlayed();
    SettingPlayer.complvl = {2, 0, 2, 1, 2, 1};
    SetActivWindows();
    sendEvent("end_helpgame", {{"number_of_game", Statistics.NumberGamesAll()}});
    setEnabled(false);
}

void HelpGameNew::EndHelpGame() {
    if (!tutorialRuns()) return;
    Base.Game->AnimPause();
    Base.totalCard = Base.totalBonusCard = 0;
    Base.Stages = Stage::StartTurn;
    Base.stagehelp = BaseState::noTutorial;
    storeAsPlayed();
    setShown(pause, true);
    setShown(endHelpGame, false);
}

void HelpGameNew::SetActivWindows() {
    for (const Windows* windows : {&windowsTop, &windowsRight, &windowsOther, &otherSprite}) {
        // The whole list is told to fade before the step's window is lit, since the same window
        // may also stand at other steps and must end with 1.
        for (const Ref<OpenHelpNew>& window : *windows)
            if (window) window->alpha = 0;
        ActivWindow(*windows);
    }
}

void HelpGameNew::ActivWindow(const Windows& windows) {
    const int step = Base.stagehelp;
    if (step < 0 || step >= windows.count() || !windows[step]) return;
    // A window switches itself off after fading out, so a new `alpha` alone would not bring it
    // back.
    windows[step]->object().setActive(true);
    windows[step]->alpha = 1;
}

} // namespace Tessavon
