/*
 * Drives the interstitial controller and the Google and Yandex adapters against scripted networks,
 * with settings rows and the passing of time under the test's control. A test sets its rows, lets
 * an adapter ask for a load, answers it with fill() or failed(), and then plays the network's part
 * by calling the listener that Show leaves on the ad. A listener on an ad therefore means that the
 * ad was shown. Load times and log entries tell when the adapters tried again and what they
 * reported.
 */
#include "services/ads/ads_controller.h"
#include "services/ads/ads_google.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_yandex.h"
#include "services/scripted_ads.h"

namespace Tessavon {
namespace {

using support::setAdsRow;
using testing::ElementsAre;

class FullScreenAds : public ScriptedAdsTest {
protected:
    static InterstitialAdsController& interstitials() { return *InterstitialAdsController::Instance(); }

    // CheckLoad is called for its side effect: it brings sortAds in line with the settings for
    // this place, so it must come before the loop. An entry without an adapter is listed as
    // "none".
    static std::vector<std::string> networks(std::string_view place) {
        interstitials().CheckLoad(place);
        std::vector<std::string> names;
        for (const Sort<Ads>& entry : interstitials().sortAds)
            names.push_back(entry.objectSort ? entry.name : "none");
        return names;
    }

    // Counts how often the caller's action has run, so that a test can tell a missing call from a
    // repeated one.
    int actions = 0;
    AdAction action = [this] { ++actions; };
};

TEST_F(FullScreenAds, TheTableOrdersTheNetworks) {
    struct Case {
        const char *yandex, *google, *third;
        std::vector<std::string> order;
    };
    // Lower numbers come first and 0 leaves a network out: 2 and 1 put Google before Yandex. In
    // the second row -1 sorts ahead of both but belongs to a network without an adapter, hence
    // "none", and the tie at 1 leaves Yandex before Google.
    const Case cases[] = {{"2", "1", "0", {"Ads_google", "Ads_yandex"}},
                          {"1", "1", "-1", {"none", "Ads_yandex", "Ads_google"}},
                          {"first", "3", "", {"Ads_google"}},
                          {"1", "0", "0", {"Ads_yandex"}}};
    for (const Case& table : cases) {
        setAdsRow("Ads_yandex", table.yandex);
        setAdsRow("Ads_google", table.google);
        setAdsRow("Ads_unity", table.third);
        EXPECT_EQ(networks(""), table.order);
        EXPECT_EQ(networks({}), table.order);
    }
    EXPECT_EQ(log.take("first"), 1) << "a priority that is no number is logged once, not at every check";

    // A place's own row lists its networks in order, split at each semicolon. The piece after the
    // last one counts too, so this row gives three entries, two of them without an adapter.
    setAdsRow("place", "Ads_google; Ads_unity;");
    EXPECT_THAT(networks("place"), ElementsAre("Ads_google", "none", "none"));
    EXPECT_THAT(networks("no such place"), ElementsAre());
    EXPECT_EQ(interstitials().object().children().size(), 2) << "adapters are made once and kept";
}

TEST_F(FullScreenAds, TheShippedTableNeverInterruptsPlay) {
    EXPECT_THAT(networks(placeInGame), ElementsAre());
    EXPECT_THAT(networks(placeEndGame), ElementsAre());
}

TEST_F(FullScreenAds, TheFirstReadyNetworkShowsUnlessAdsAreOff) {
    setAdsRow("place", "Ads_google;Ads_yandex");
    EXPECT_FALSE(interstitials().CheckLoad("place"));
    // Google comes first in the row but holds an ad that can no longer be shown, so the choice has
    // to pass on to Yandex.
    const auto stale = google->fill();
    stale->showable = false;
    const auto ready = yandex->fill();

    adsManager().SetStatusAds(false);
    interstitials().Show("place", action);
    // Switching ads off stops an ordinary Show, not the check: an ad is still reported as ready.
    EXPECT_TRUE(interstitials().CheckLoad("place"));
    EXPECT_FALSE(ready->listener);

    interstitials().Show("place", action, /*strenuously=*/true);
    EXPECT_TRUE(ready->listener);
    EXPECT_FALSE(stale->listener);

    // A second manager stands for the next start of the app and finds the switch as it was stored.
    AdsManager nextRun;
    nextRun.LoadStatusAds();
    EXPECT_FALSE(nextRun.statusAds);
}

TEST_F(FullScreenAds, LoadsAreRetriedEveryThirtyRealSecondsUntilAnAdIsHeld) {
    // With game time at a standstill, only real time can bring about the retries.
    world.clock.timeScale = 0;
    setAdsRow("Ads_google_keywords_rewarded", "cards; ;stone age");
    google->failing = true;
    Ads& adapter = add<RewardedAdsGoogle>();
    google->failing = false;
    pass(29);
    EXPECT_FALSE(adapter.CheckLoad());
    // The second load went out at 30 and fails at 40. The third still goes out at 60, not 70, so
    // this adapter's failure does not restart the wait. Once the ad is filled at 65, the last 100
    // seconds bring no further load.
    pass(11);
    google->loads.back().failed("no fill");
    pass(25);
    google->fill();
    pass(100);

    EXPECT_THAT(google->loadTimes, ElementsAre(0, 30, 60));
    EXPECT_THAT(google->loads.back().keywords, ElementsAre("cards", "", "stone age"));
    EXPECT_TRUE(adapter.CheckLoad());
    EXPECT_EQ(log.take("no network"), 1);
    EXPECT_EQ(log.take("Rewarded ad failed to load an ad with error : no fill"), 1);
}

TEST_F(FullScreenAds, AFailedLoadOfTheOtherNetworkRestartsTheWait) {
    add<InterstitialAdsYandex>();
    pass(10);
    yandex->loads.back().failed("no fill");
    // The failure came at 10, so the next load is due at 10 + 30 = 40, within the 45 seconds that
    // have passed by now.
    pass(35);

    EXPECT_THAT(yandex->loadTimes, ElementsAre(0, 40));
    EXPECT_EQ(yandex->consent, false);
    EXPECT_EQ(log.take("HandleInterstitialFailedToLoad event received with message: no fill"), 1);
}

TEST_F(FullScreenAds, ANetworkThatMustStartFirstGetsNoLoadBeforeThat) {
    setAdsRow("Ads_google_waiting_mediation", "1");
    add<InterstitialAdsGoogle>();
    pass(35);
    // The attempts at 0 and 30 were turned down and logged. The start at 35 triggers no load by
    // itself; the next attempt at 60 is the first to reach the network.
    google->started({{"A", true}, {"B", false}});
    pass(30);

    EXPECT_THAT(google->loadTimes, ElementsAre(60));
    EXPECT_EQ(log.take("Manager not initialized"), 2);
    EXPECT_EQ(log.take("Start initialization ads google"), 1);
    EXPECT_EQ(log.take("Adapter: B not ready."), 1);
}

TEST_F(FullScreenAds, TheActionRunsOnceOnTheCloseOrTheRewardAndTheNextAdLoads) {
    struct Case {
        Ads& adapter;
        ScriptedNetwork& network;
        int actionsOnClose;
    };
    const auto check = [this](const Case& format) {
        for (const bool rewarded : {false, true}) {
            actions = 0;
            // Held weakly, so that the adapter alone decides how long the ad lives and expired()
            // can show that it let go.
            const std::weak_ptr<ScriptedAd> ad = format.network.fill();
            const std::size_t loads = format.network.loads.size();
            format.adapter.Show(0, action);
            // Taken before the first close, which releases the ad; the second close could not
            // reach the listener through it.
            AdListener& listener = *ad.lock()->listener;
            if (rewarded) listener.adRewarded(1, "look");
            listener.adClosed();
            listener.adClosed();

            EXPECT_EQ(actions, rewarded ? 1 : format.actionsOnClose);
            EXPECT_TRUE(ad.expired());
            EXPECT_GT(format.network.loads.size(), loads);
        }
    };
    // The last number is how many actions a close without a reward brings: an interstitial runs
    // the action anyway, a rewarded ad does not.
    check({add<InterstitialAdsGoogle>(), *google, 1});
    check({add<InterstitialAdsYandex>(), *yandex, 1});
    check({add<RewardedAdsGoogle>(), *google, 0});
    check({add<RewardedAdsYandex>(), *yandex, 0});
}

TEST_F(FullScreenAds, AShownAdIsHeldUntilItClosesThoughTheNextOneLoads) {
    Ads& adapter = add<RewardedAdsGoogle>();
    pass(31);
    const std::weak_ptr<ScriptedAd> ad = google->fill();
    adapter.Show(0, action);
    ad.lock()->showable = false;
    EXPECT_FALSE(adapter.CheckLoad());
    google->fill();
    ASSERT_FALSE(ad.expired()) << "it may still grant its reward";

    ad.lock()->listener->adRewarded(1, "look");
    ad.lock()->listener->adClosed();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(ad.expired());
}

TEST_F(FullScreenAds, AnAdThatFailsToOpenIsKeptByOneNetworkAndDroppedByTheOther) {
    Ads& keeps = add<InterstitialAdsGoogle>();
    Ads& drops = add<InterstitialAdsYandex>();
    // The list keeps both ads alive, so their listeners can be examined even after an adapter has
    // dropped its ad.
    const auto ads = {google->fill(), yandex->fill()};
    keeps.Show(0, action);
    drops.Show(0, action);
    // A show delayed by 5 seconds, still pending when the failure arrives.
    keeps.Show(5, action);
    for (const auto& ad : ads)
        std::exchange(ad->listener, nullptr)->adFailedToOpen("busy");
    pass(30);

    EXPECT_TRUE(keeps.CheckLoad());
    EXPECT_FALSE(drops.CheckLoad());
    EXPECT_THAT(yandex->loadTimes, ElementsAre(0, 30));
    EXPECT_FALSE((*ads.begin())->listener) << "restarting the wait cancels the delayed show";
    EXPECT_EQ(actions, 0);
}

} // namespace
} // namespace Tessavon
