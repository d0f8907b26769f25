/*
 * Checks when two native ad panels ask for an ad, by the times a scripted network notes, and what
 * becomes of the ads they get. Tests answer a request through fill() and move time in whole
 * frames, so the times can be compared exactly.
 */
#include "services/ads/ads_manager.h"
#include "services/ads/native_ad_legacy.h"
#include "services/ads/native_ads_google.h"
#include "services/scripted_ads.h"
#include "state/base.h"

namespace Tessavon {
namespace {

using testing::ElementsAre;

struct PlainAd final : NativeAd {
    void attach(const NativeAdViews& /*views*/) override {}
};

class NativeAds : public ScriptedAdsTest {
protected:
    // The weak pointer lets a test see through expired() whether the panel has let go of the ad; a
    // shared one would keep it alive.
    std::weak_ptr<NativeAd> fill(std::string headline) {
        const auto ad = std::make_shared<PlainAd>();
        ad->headline = std::move(headline);
        google->nativeLoads.back().loaded(ad);
        return ad;
    }

    void enterScene(const std::string& name) {
        slot.object().keepAcrossScenes();
        world.scenes.define(name, [] {});
        world.scenes.load(name);
        runFrame();
    }

    ui::Element& slot = ui::canvas("Slot");
};

TEST_F(NativeAds, ALoadIsRepeatedFiveTimesAndALateAdStillShows) {
    const auto& panel = add<NativeAdsGoogle>(slot);
    pass(700);
    // The waits grow by 30 seconds: 30, 60, 90, 120 and 150. A sixth repeat would fall at 630,
    // within the 700 seconds, and must not come.
    EXPECT_THAT(google->loadTimes, ElementsAre(0, 30, 90, 180, 300, 450));
    EXPECT_FALSE(panel.adNativePanel->active());

    fill("Late");
    runFrame();
    EXPECT_TRUE(panel.NativeShow() && panel.adNativePanel->active());
    EXPECT_EQ(panel.adHeadline->text, "Late");
}

TEST_F(NativeAds, AnAdIsReplacedAfterFortySecondsOfBeingSeen) {
    auto& panel = add<NativeAdsGoogle>(slot);
    const auto first = fill("First");
    pass(30);
    slot.object().setActive(false);
    pass(100);
    slot.object().setActive(true);
    pass(15);
    // Hidden time does not count: 30 seconds seen, 100 hidden and 10 more seen put the second load
    // at 140.
    EXPECT_THAT(google->loadTimes, ElementsAre(0, 140));
    EXPECT_TRUE(first.expired());

    panel.object().destroy();
    EXPECT_TRUE(fill("After the scene").expired());
}

TEST_F(NativeAds, NothingIsLoadedWhileAdsAreOff) {
    adsManager().SetStatusAds(false);
    add<NativeAdsGoogle>(slot);
    pass(100);
    EXPECT_THAT(google->loadTimes, ElementsAre());
}

TEST_F(NativeAds, TheOlderPanelLeavesTheTutorialAloneAndCanWaitForTheLastCards) {
    bool gameCounts = false;
    enterScene("Game");
    Base.totalCard = 30;
    add<NativeAdLegacy>(slot, [&] { return gameCounts; }).deferLoading = true;
    pass(100);
    Base.totalCard = 29;
    pass(40);
    gameCounts = true;
    pass(50);
    fill("First");
    pass(60);

    // The frame in enterScene() has already used this much time.
    const double start = frameSeconds;
    EXPECT_THAT(google->loadTimes, ElementsAre(start + 190, start + 230));
}

} // namespace
} // namespace Tessavon
