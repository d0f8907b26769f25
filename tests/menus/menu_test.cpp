/*
 * Covers the menu, the settings screen and the back key, by tapping controls and then reading the
 * scene, the shown elements and the stored state. Restarting the driver or loading the statistics
 * again shows what was really stored and not just held in memory. The states are globals, so the
 * tests that go through a table of cases set the values they depend on anew for each case.
 */
#include "engine/ui/text.h"
#include "localization/localization_manager.h"
#include "menus/buttons.h"
#include "sound/sounds.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/statistics.h"
#include "support/game_table.h"
#include "support/remote_settings.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameDriver;

TEST(Menu, TheFirstStartAsksForALanguageAndGoesOnToTheTutorial) {
    GameDriver game;
    game.waitForScene("Menu");
    EXPECT_FALSE(game.shown("But0") || game.shown("But1"));
    EXPECT_TRUE(game.device().screenKeptAwake);
    game.tap("German");
    game.waitForScene("Game");
    EXPECT_TRUE(Base.gameMod[DeckMode::Tutorial]);

    // After the restart no language is asked for: the game scene comes up by itself with the
    // stored choice.
    game.restart();
    game.waitForScene("Game");
    EXPECT_EQ(LocalizationManager::Language(), "German");
}

TEST(Menu, AsksForARatingAsTheRemoteSettingSays) {
    struct Case {
        const char* typeReview;
        int gamesNow, gamesSinceAsked;
        bool ratedBefore, ownPanel, ratedAfter;
        const char* logged;
    };
    // The limit is 4 games since the last request, and it must be exceeded: 4 asks nothing, 5
    // does, unless no game was played in this session. Type "0" opens the own panel, "2" does so
    // too and marks the game as rated, and "1" logs "RateGame" instead. With type "2" and a rating
    // already marked, the panel stays away and "RateGameOnce" is logged.
    for (const Case& each : std::initializer_list<Case>{{"0", 0, 5, false, false, false, ""},
                                                        {"0", 1, 4, false, false, false, ""},
                                                        {"0", 1, 5, false, true, false, ""},
                                                        {"2", 1, 5, false, true, true, ""},
                                                        {"1", 1, 5, false, false, false, "RateGame"},
                                                        {"2", 1, 5, true, false, true, "RateGameOnce"}}) {
        SCOPED_TRACE(testing::Message()
                     << each.typeReview << ' ' << each.gamesNow << ' ' << each.gamesSinceAsked);
        GameDriver game;
        game.openMenu();
        support::setRemoteNumber("typeReview", each.typeReview);
        support::setRemoteNumber("countGameReview", "4");
        Base.NumberGamesNow = each.gamesNow;
        Statistics.NumberGamesRate = each.gamesSinceAsked;
        Statistics.Rate = each.ratedBefore;
        Statistics.SaveStatistics();
        game.open("Menu");

        // Reads the stored values back, so a rating mark that was set but not saved would fail the
        // check below.
        Statistics.LoadStatistics();
        // The own panel takes the place of the menu's buttons, so a hidden "But0" stands for an
        // open panel.
        EXPECT_EQ(game.shown("But0"), !each.ownPanel);
        EXPECT_EQ(Statistics.Rate, each.ratedAfter);
        EXPECT_EQ(std::ranges::count(game.log.lines(), each.logged), *each.logged ? 1 : 0);
    }
}

TEST(Menu, ShowsTheUpdateNoticeOnlyForAnotherVersion) {
    GameDriver game;
    game.openMenu();
    // Runs past one second before reading the opacity, so that the checks see a settled 0 or 1 and
    // not a value in between.
    const auto notice = [&] {
        game.runSeconds(1.1);
        return game.element("Update").get<engine::ui::Text>().color.a;
    };
    EXPECT_EQ(notice(), 0);
    support::setRemoteNumber("version_free", "99.0.0");
    game.open("Menu");
    EXPECT_EQ(notice(), 1);
}

TEST(SettingsScreen, EachChangeActsAndIsStoredAtOnce) {
    GameDriver game;
    game.openMenu();
    // The animation is tapped twice and so ends where it began, at true, while the settings tapped
    // once end at false. The language comes last, since the title is then checked in French.
    for (const char* control :
         {"Settings", "Options/Sound", "Camera", "Animation", "Animation", "Vibration", "French"})
        game.tap(control);
    EXPECT_EQ(Base.sound->source().volume(), 0);
    EXPECT_EQ(game.textOf("Title"), "Réglages");

    game.restart();
    game.waitForScene("Menu");
    EXPECT_EQ(
        std::tuple(Settings.Sound, Settings.LookClossed, Settings.AnimationColliders, Settings.Vibration),
        std::tuple(false, false, true, false));
    EXPECT_EQ(LocalizationManager::Language(), "French");
}

TEST(BackKey, LeadsWhereTheSceneAndTheWayThereSay) {
    struct Case {
        const char* scene;
        const char* previous;
        bool online;
        const char* next;
        std::vector<const char*> taps = {};
        /// The page of the setup that shows after the key.
        const char* page = nullptr;
    };
    GameDriver game;
    game.openMenu();
    // The same scene can lead to different places: from the settings of a game the key goes to the
    // loading screen offline but to the lobby online. The cases with taps first open something
    // inside the setup, such as the player editor or the catalogue, and there the key must close
    // just that and stay in the setup.
    for (const Case& each :
         std::initializer_list<Case>{{"Menu", "Setting", false, "Menu"},
                                     {"Setting", "", false, "Menu"},
                                     {"Setting", "NewGame", false, "NewGame"},
                                     {"Setting", "Game", false, "LoadScene"},
                                     {"Setting", "Game", true, "Lobby"},
                                     {"Help", "Menu", false, "Menu"},
                                     {"Help", "Game", false, "LoadScene"},
                                     {"Help", "Game", true, "Lobby"},
                                     {"NewGame", "", false, "Menu"},
                                     {"NewGame", "Setting", false, "Setting"},
                                     {"NewGame", "Setting", false, "NewGame", {"Next", "Seat2"}, "SeatPage"},
                                     {"NewGame", "Menu", false, "NewGame", {"Mode1", "Next"}, "ModePage"},
                                     {"NewGame", "Menu", false, "NewGame", {"Next", "Cards"}, "SeatPage"},
                                     {"NewGame", "Menu", false, "NewGame", {"ViewAddition3"}, "ModePage"},
                                     {"Statistics", "Menu", false, "Menu"},
                                     {"Lobby", "Setting", false, "Menu"}}) {
        game.open(each.scene);
        // Set after the scene has opened, because opening it may itself change the previous scene.
        // Clearing the load flag keeps one case from deciding the next.
        Switch::PreviousScene() = each.previous;
        Base.online = each.online;
        Base.LoadGame = false;
        for (const char* control : each.taps)
            game.tap(control);
        game.pressBack();
        EXPECT_EQ(game.scene(), each.next) << each.scene << " from " << each.previous;
        EXPECT_FALSE(game.shown("Editor")) << "the back key closes the player editor first";
        // Going back to an offline game means loading it, so the flag must be set exactly when the
        // loading screen comes next.
        EXPECT_EQ(Base.LoadGame, game.scene() == "LoadScene");
        if (each.page) {
            EXPECT_TRUE(game.shown(each.page)) << each.page;
            EXPECT_FALSE(game.shown("CataloguePage"));
        }
    }
}

TEST(BackKey, TogglesThePauseAndOnceUnlockedTheResults) {
    // The deck holds one card besides the start card, so a single move ends the game and brings up
    // the results.
    support::GameTable table({.start = "field 0 1 2 3", .general = {"field 0 1 2 3"}});
    const auto pausedAfterBack = [&] {
        table.pressBack();
        return Base.PauseGame;
    };
    EXPECT_TRUE(pausedAfterBack());
    EXPECT_FALSE(pausedAfterBack());

    table.awaitTurn();
    table.play({{1, 0}});
    table.runUntil([] { return Base.Game->Results->active(); });
    // While the flag is false, the key leaves the game paused behind the results. Once it is true,
    // one press hides the results and ends the pause, and the next press pauses again.
    Base.Game->lookMap = false;
    EXPECT_TRUE(pausedAfterBack());
    Base.Game->lookMap = true;
    EXPECT_FALSE(pausedAfterBack());
    EXPECT_FALSE(Base.Game->Results->active());
    EXPECT_TRUE(pausedAfterBack());
}

} // namespace
} // namespace Tessavon
