/*
 * Starts play once the controller exists. onFirstFrame either deals a new game or lays out the
 * saved one, then dresses the panels and enters StartTurn with a delay. If the saved game cannot
 * be continued, it parks the stage on TutorialHold, loads the menu and skips the rest. The seats'
 * computer flags are settled last and kept in comps, which onFrame writes back to SettingPlayer.
 */
#include "board/turn.h"
#include "engine/world.h"
#include "flow/game.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_client.h"
#include "state/save.h"
#include "state/setting_player.h"
#include "state/statistics.h"

// The controller's first frame: a new game is dealt, or the saved one continued.

namespace Tessavon {
namespace {

/// Extra fixed steps before the first turn, in which the contacts of a new board settle.
constexpr int stepsBeforeFirstTurn = 7;
constexpr float lastCardFrameOpacity = 180.0F / 255;

void reportStart(int players) {
    const AnalyticsEvent::Parameter playerCount{"number_of_players", players};
    // NumberGamesAll does not yet include the game now starting, hence the 1; the statistics have
    // to be loaded before this is called.
    const AnalyticsEvent::Parameter gameNumber{"number_of_game", Statistics.NumberGamesAll() + 1};
    if (Base.online && Base.continueonline)
        sendEvent("reconnection_online", {playerCount});
    else
        sendEvent(Base.online ? "start_game_online" : "start_game", {playerCount, gameNumber});
}

} // namespace

void Game::onFirstFrame() {
    if (Base.online) {
        SettingPlayer.room = room->roomName();
        SettingPlayer.SaveRoom();
    }
    Statistics.LoadStatistics();
    if (!Base.LoadGame) {
        dealNewGame();
    } else if (!continueSavedGame()) {
        // A saved game that cannot be continued stays on disk, and the player goes back to the menu.
        Base.Stages = Stage::TutorialHold;
        engine::world().scenes.load("Menu");
        return;
    }
    if (Base.PauseGame) PauseGame(true);

    Base.totalplay = SettingPlayer.quantityPlayer - 1;
    colourLastCardMarkers();
    arrangePanels();
    Base.Stages = Stage::StartTurn;
    // Counting starts at -7 and startTurn waits for 3, so the first turn begins after ten fixed
    // steps instead of three.
    Base.io = -stepsBeforeFirstTurn;
    NewCardsTest();
    TypeCards();

    if (Base.online) {
        room->stopFollowingScenes();
        // Online no seat starts as a computer. This comes before comps is taken, or the old flags
        // would return with the next frame.
        SettingPlayer.comp = SharedArray<bool, seatCount>();
    }
    comps = SettingPlayer.comp;
    lookMap = !adsManager().statusAds;
    AdsFrequencyInGame = AdsManager::number("Ads_frequency_in_game");
    AdsFrequencyCountCardInGame = AdsManager::number("Ads_frequency_count_card_in_game");
}

void Game::dealNewGame() {
    // The first free cells are those at the start card's sides; without them the first card could
    // go nowhere.
    for (int side = 0; side < sideCount; ++side)
        FreeCell::take(sideOffset(side)).FalseCreate();
    NewCards(false);

    if (Base.online) SettingPlayer.quantityPlayer = room->maxPlayers();
    const int players = SettingPlayer.quantityPlayer;
    Base.totalplay = players - 1;
    Base.gamerplay =
        SettingPlayer.randomgamerplayer ? engine::world().random.range(0, players) : SettingPlayer.gamerplay;
    reportStart(players);
}

bool Game::continueSavedGame() {
    Base.LoadGame = false;
    SettingPlayer.LoadPlayer();
    // With its random cards lost the deck differs from the saved one, so loading is not even
    // tried.
    if (savedDeckLost_ || !LoadGame()) return false;
    Save::LoadTimeGame();
    // Leaves LoadAnimal to startTurn, which runs it after the settling steps.
    LoadAnim = true;
    return true;
}

void Game::colourLastCardMarkers() {
    for (int seat = 0; seat < SettingPlayer.quantityPlayer; ++seat)
        for (const Ref<Object>& frame : {LastCardGamer[seat], LastBonusCardGamer[seat]})
            frame->get<engine::SpriteRenderer>().color = seatColor(seat).withAlpha(lastCardFrameOpacity);
}

void Game::arrangePanels() {
    for (const Ref<Object>& panel : {NativePause, NativeResults})
        if (panel) panel->setActive(false);
    if (NativePlayer) NativePlayer->get<SeatAdStrip>().SettingNativePlayer();
    for (int seat = SettingPlayer.quantityPlayer; seat < seatCount; ++seat)
        if (player[seat]) player[seat]->setActive(false);
}

} // namespace Tessavon
