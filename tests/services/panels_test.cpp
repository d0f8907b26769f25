/*
 * Opens the panels for ads, signing in and rating the game over a bare scene and works them as a
 * player would, by taps, the back key and waiting. Callbacks given to the ads and to the
 * statistics button only raise a shared counter, which shows whether a reward or a closing arrived
 * and how often. The last suite repeats the layout checks for each language.
 */
#include "engine/input.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "services/ads/ads_controller.h"
#include "services/ads/native_ads_google.h"
#include "services/game_service/google_play_interface.h"
#include "services/rating/rate_game.h"
#include "services/services_fixture.h"
#include "state/statistics.h"
#include "support/game_driver.h"
#include "support/screen_checks.h"

namespace Tessavon {
namespace {

using testing::IsEmpty;

constexpr int tipCount = 5;

/// Counts the presses of the back key that reach the scene.
struct BackKeyCounter final : Component {
    int presses = 0;

    void onFrame() override { presses += engine::input().backPressed(); }
};

/// The real local clients, and a bare scene to show their panels in.
class ServicePanels : public testing::Test {
protected:
    ServicePanels() {
        // The canvas is bound when this function builds the scene, so open() has to come before
        // anything that uses it.
        engine::world().scenes.define("Bare", [this] {
            ui::canvas("Canvas").bind(canvas).with<BackKeyCounter>();
            backdrop(*canvas);
        });
        game.open("Bare");
    }

    static GooglePlayInit& service() { return GooglePlayInit::Instance(); }

    void addServiceCorner() {
        addGameServicePanel(*canvas, {.signIn = [] { service().Authenticate(false); },
                                      .signOut = [] { service().SignOut(); },
                                      .achievements = GooglePlayInit::ShowAchievementsUI,
                                      .leaderboard = GooglePlayInit::ShowLeaderboardUI,
                                      .statistics = [this] { ++actions; }})
            .at(anchor::bottomLeft, Vec2(theme::margin));
        game.runFrames(2);
    }

    void finishGames(int wins, int rating) {
        // Set before the reports, because AddProgress() takes no arguments and works from
        // Statistics.
        Statistics.WinGames[GameCategory::Online] = wins;
        Statistics.RatingMax = rating;
        service().ReportScore(rating, 0);
        service().AddProgress();
    }

    template <class Controller>
    void showAd(std::string_view place = {}) {
        // Show() has to wait until the controller says that an ad for this place is loaded.
        game.runUntil([&] { return Controller::Instance()->CheckLoad(place); });
        Controller::Instance()->Show(place, [this] { ++actions; });
        game.runFrames(2);
    }

    ui::Element& addNative(Vec2 size, Vec2 place = anchor::centre) {
        // Names a unit before the ad is added; without one the panel stays hidden, as the native
        // ad test checks first.
        support::setAdsRow("Ads_google_native_android_id", "tips");
        ui::Element& slot = canvas->child("Slot").at(place).size(size.x, size.y);
        addNativeAd(slot.object(), slot);
        game.runFrames(3);
        return slot;
    }

    void expectSoundLayout(const std::string& what) {
        game.runFrames(2);
        EXPECT_THAT(support::layoutFaults(), IsEmpty()) << what;
    }

    support::GameDriver game{{.framesPerSecond = 10}};
    Ref<ui::Element> canvas;
    int actions = 0;
};

TEST_F(ServicePanels, ARewardNeedsAFewSecondsOfEitherNetworksAd) {
    for (const char* network : {"Ads_google", "Ads_yandex"}) {
        SCOPED_TRACE(network);
        support::setAdsRow("place", network);
        actions = 0;
        showAd<RewardedAdsController>("place");
        game.runSeconds(3);
        game.tap("Tip/Close");
        // Closed after 3 seconds, the ad must give nothing later either: 3 + 5 seconds would be
        // enough if its time still ran.
        game.runSeconds(5);
        EXPECT_EQ(actions, 0);

        showAd<RewardedAdsController>("place");
        game.runSeconds(6);
        EXPECT_EQ(actions, 1);
        // The reward came while the ad was still open, so closing it must not give a second one.
        game.tap("Tip/Continue");
        EXPECT_FALSE(game.shown("Tip"));
        EXPECT_EQ(actions, 1);
        // A scale left at 0 would keep the game standing still after the ad.
        EXPECT_EQ(engine::world().clock.timeScale, 1);
    }
}

TEST_F(ServicePanels, AnInterstitialHoldsTheGameAndTheBackKeyClosesOnlyIt) {
    support::setAdsRow(std::string(placeInGame), "Ads_yandex");
    showAd<InterstitialAdsController>(placeInGame);
    const double gameTime = engine::world().clock.time();
    game.runSeconds(2);
    // Frames go on during these two seconds, but the game's own clock must not move.
    EXPECT_EQ(engine::world().clock.time(), gameTime);
    EXPECT_EQ(actions, 0);

    game.pressBack();
    EXPECT_FALSE(game.shown("Tip"));
    EXPECT_EQ(actions, 1);
    // The first press is used up by the ad; with the ad gone, the second reaches the scene.
    EXPECT_EQ(canvas->get<BackKeyCounter>().presses, 0);
    game.pressBack();
    EXPECT_EQ(canvas->get<BackKeyCounter>().presses, 1);
}

TEST_F(ServicePanels, ANativeAdShowsOnlyForANamedUnitAndOpensItsTip) {
    addNativeAd(canvas->object(), canvas->child("Shipped"));
    game.runSeconds(1);
    EXPECT_FALSE(game.shown("NativeAd"));

    addNative({900, 140});
    const std::string headline = game.textOf("Headline");
    game.tap("CallToAction");
    EXPECT_EQ(game.textOf("Tip/Words"), headline);
}

TEST_F(ServicePanels, SigningInUncoversTheScreensOfWhatWasEarned) {
    addServiceCorner();
    game.tap("Statistics");
    EXPECT_EQ(actions, 1);
    game.tap("SignIn");
    game.runSeconds(2);
    EXPECT_EQ(game.textOf("NamePlayer"), "Local profile");

    // Twelve wins unlock two achievements and a best rating of 1310 one more: 3 of 20, as there
    // are ten of each kind.
    finishGames(12, 1310);
    game.tap("Achievements");
    EXPECT_EQ(game.textOf("Tally"), "3 of 20 unlocked");
    EXPECT_FALSE(game.shown("wins_2/Lock"));
    EXPECT_TRUE(game.shown("wins_3/Lock"));
    game.tap("Close");
    game.tap("Leaderboard");
    EXPECT_EQ(game.textOf("Best/Rating"), "1310");
    game.pressBack();

    game.tap("TextSignOut");
    game.runSeconds(2);
    EXPECT_TRUE(game.shown("SignIn"));
    // Signing out covers the button again, so the tap finds no target and throws.
    EXPECT_THROW(game.tap("Achievements"), std::exception);
}

TEST_F(ServicePanels, AStarIsSentAndOpensOnlyAWebAddress) {
    const auto analytics = std::make_shared<RecordedAnalytics>();
    serviceClients().analytics = analytics;
    auto& panel = addRatePanel(*canvas).get<RateGame>();
    // The web address comes last because the test does not clear openedAddress between pages:
    // after it, a page that was refused could no longer be told apart.
    for (const std::string page : {"", "file:///etc/passwd", "https://example.org/game"}) {
        platform::Configuration changed = platform::configuration();
        changed.storePage = page;
        platform::setConfiguration(changed);
        panel.Rate(3);
        EXPECT_EQ(game.device().openedAddress, page.starts_with("https") ? page : "");
    }
    // Stars count from 0, so a rating of 3 lights the one at index 2 and leaves the one at index 3
    // dark.
    EXPECT_TRUE(panel.Stars[2]->enabled() && !panel.Stars[3]->enabled());
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"rate_game_old", {{"stars", 3}}}));
    EXPECT_TRUE(Statistics.Rate);
    EXPECT_TRUE(engine::world().scenes.loading());
}

TEST_F(ServicePanels, LaterRestartsTheCountUntilThePlayerHasPlayedMany) {
    // The two sides of the limit: at 18 games the count goes from 5 back to 0 and the player can
    // be asked again, at 19 Rate is set and the 5 stays.
    for (const int games : {18, 19}) {
        Statistics.NumberGames[GameCategory::Online] = games;
        Statistics.NumberGamesRate = 5;
        RateGame::Later();
        // Emptied and loaded again, so the checks see what Later() saved and not what was left in
        // memory.
        Statistics = {};
        Statistics.LoadStatistics();
        EXPECT_EQ(Statistics.Rate, games == 19);
        EXPECT_EQ(Statistics.NumberGamesRate, games == 19 ? 5 : 0);
    }
}

class TipLayouts : public ServicePanels, public testing::WithParamInterface<std::string_view> {};

TEST_P(TipLayouts, EveryTipFitsEveryPanel) {
    LocalizationManager::setLanguage(GetParam());
    for (int tip = 0; tip < tipCount; ++tip) {
        showAd<RewardedAdsController>();
        expectSoundLayout("rewarded" + std::to_string(tip));
        game.pressBack();
    }
    for (int tip = 0; tip < tipCount; ++tip) {
        // The anchors run from 0 to 1 in steps of 0.25, in one column of narrow panels and one of
        // wide ones, so all ten are laid out together. Another tipCount would need another step.
        addNative({640, 220}, {0, 0.25F * static_cast<float>(tip)});
        addNative({900, 140}, {1, 0.25F * static_cast<float>(tip)});
    }
    expectSoundLayout("native");
}

// The language becomes part of the test's name, so it may hold only letters, digits and
// underscores and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Languages, TipLayouts, testing::ValuesIn(languageNames),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace Tessavon
