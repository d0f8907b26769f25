/*
 * Carries out what the menu buttons and the back key ask for, mostly by loading another scene.
 * goForward notes the scene being left, and returnToPreviousScene uses that note to go back.
 * ButBack picks its action by the active scene, with helpers for the setup pages and the running
 * game. What a new scene needs to know, such as whether to load a saved game, is put into the
 * shared Base and SettingPlayer before the load.
 */
#include "menus/buttons.h"

#include "engine/world.h"
#include "flow/game.h"
#include "menus/help/help.h"
#include "menus/menu.h"
#include "menus/setting.h"
#include "menus/setup/new_game.h"
#include "services/multiplayer.h"
#include "sound/sounds.h"
#include "state/save.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

// The name is empty until a scene has been noted; going back then leads to the menu.
struct Navigation {
    std::string previousScene;
};

const std::string& activeScene() {
    return engine::world().scenes.activeName();
}

void load(const std::string& scene) {
    engine::world().scenes.load(scene);
}

/// Clicks, and gives the component on the object of that name.
template <class Controller>
Controller& clickFor(const std::string& name) {
    playClick();
    return Ref<Object>(engine::world().objects.findByName(name))->get<Controller>();
}

/// The seat in an online room is kept for a return.
void leaveRoom() {
    if (Base.online) onlineClient().leaveRoom();
}

// The pool and the room are given up before the scene changes, and goForward comes last because it
// notes the active scene and loads the next.
void openBesideGame(const std::string& scene) {
    playClick();
    if (activeScene() == "Game") Buttons::RemovePool();
    leaveRoom();
    Buttons::goForward(scene);
}

void returnToPreviousScene() {
    const std::string& previous = Switch::PreviousScene();
    if (previous != "Game") return load(previous.empty() ? "Menu" : previous);
    // openBesideGame has left the online room, so the way back leads through the lobby. A local
    // game is loaded again from its save.
    if (Base.online) return load("Lobby");
    Buttons::ButContinue();
}

/// An open editor closes and a later page turns back one, keeping what was chosen; only the first page
/// leaves.
void backInSetup() {
    if (SettingPlayer.selectedPlayer != noSelectedSeat) return Buttons::ButClosePlayer();
    if (!SettingPlayer.newGame->stepBack()) returnToPreviousScene();
}

// Before the results, back toggles the pause. At the results it acts only while lookMap is set,
// and PauseGame then tells whether the results are showing.
void backInGame() {
    if (Base.Stages != Stage::Results) return Base.Game->PauseGame(!Base.PauseGame);
    if (!Base.Game->lookMap) return;
    const bool resultsShown = Base.PauseGame;
    if (resultsShown) return Buttons::ButLookMap();
    Buttons::ButPause();
}

} // namespace

std::string& Switch::PreviousScene() {
    return engine::world().service<Navigation>().previousScene;
}

// Of the objects that carry this component, only the continue button is touched; it can be pressed
// only if there is a saved game.
void Buttons::onFirstFrame() {
    if (object().name() == continueButton) object().get<ui::Button>().interactable = Save::hasSavedGame();
}

void Buttons::goForward(const std::string& scene) {
    // Has to precede the load, while the scene being left is still the active one.
    Switch::PreviousScene() = activeScene();
    load(scene);
}

void Buttons::RemovePool() {
    BaseState::RemovePool();
}

void Buttons::ButNewGame() {
    playClick();
    goForward("NewGame");
}

// Differs from ButContinue in two ways: LoadGame is false, and the chosen players are saved
// instead of loaded. Both clear the pause, or it would carry over from the last game.
void Buttons::ButStartGame() {
    playClick();
    Base.LoadGame = Base.PauseGame = false;
    SettingPlayer.SavePlayer();
    load("LoadScene");
}

void Buttons::ButContinue() {
    playClick();
    Base.LoadGame = true;
    Base.PauseGame = false;
    SettingPlayer.LoadPlayer();
    load("LoadScene");
}

void Buttons::ButSetting() {
    openBesideGame("Setting");
}

void Buttons::ButHepl() {
    openBesideGame("Help");
}

// Loads directly and not through goForward, so the noted previous scene stays as it was.
void Buttons::ButMenu() {
    playClick();
    RemovePool();
    leaveRoom();
    load("Menu");
}

void Buttons::ButLobby() {
    playClick();
    goForward("Lobby");
}

void Buttons::ButExit() {
    playClick();
    engine::world().requestQuit();
}

// In a scene not named here, such as the menu, back only clicks.
void Buttons::ButBack() {
    playClick();
    const std::string& scene = activeScene();
    if (scene == "NewGame") {
        backInSetup();
    } else if (scene == "Help" || scene == "Setting") {
        returnToPreviousScene();
    } else if (scene == "Lobby") {
        load("Menu");
    } else if (scene == "NewGameOnline") {
        // Scene sync is switched off before the connection is closed. This branch loads no scene
        // itself.
        onlineClient().setSceneSync(false);
        onlineClient().disconnect();
    } else if (scene == "Game") {
        backInGame();
    }
}

void Buttons::ButSetSound() {
    clickFor<Setting>("Setting").SetSound();
}

void Buttons::ButVibration() {
    clickFor<Setting>("Setting").SetVibration();
}

void Buttons::ButSetAnimationColliders() {
    clickFor<Setting>("Setting").SetAnimationColliders();
}

void Buttons::ButSetLookClossed() {
    clickFor<Setting>("Setting").SetLookClossed();
}

void Buttons::ButSetLang(int language) {
    clickFor<Setting>("Setting").SetLang(language);
}

// Goes to Menu directly, so unlike ButSetLang it needs no object named "Setting" in the scene.
void Buttons::ButSetLangStart(int language) {
    playClick();
    Menu::SetLang(language);
}

void Buttons::ButPage(int step) {
    clickFor<Help>("Help").ButPage(step);
}

} // namespace Tessavon
