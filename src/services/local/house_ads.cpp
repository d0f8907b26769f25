/*
 * Answers each request for an ad with one of the game's tips, by way of `answerLater`, so callers
 * hear back in a later frame. Full-screen requests get a `TipAd`, which picks its tip when shown,
 * while a `NativeTip` picks its own when made.
 */
#include "services/local/house_ads.h"

#include "engine/art.h"
#include "localization/localization_manager.h"
#include "services/local/later.h"
#include "services/local/tip_ad.h"
#include "services/local/tips.h"
#include "sound/sounds.h"

namespace Tessavon {
namespace {

using LocalizationManager::Localize;

/// A tip's headline, on which a tap opens the whole tip.
class NativeTip final : public NativeAd {
public:
    // The initializer of `tip_` runs before this body, which can therefore read the tip already.
    NativeTip() {
        icon = engine::art(tip_.picture);
        logo = engine::art("icon");
        headline = Localize(tip_.headlineKey);
        callToAction = Localize("Ads.Read");
        advertiser = Localize("Ads.Title");
    }

    void attach(const NativeAdViews& views) override {
        // Drops the subscriptions to views attached earlier, so that `taps_` holds those of the
        // latest views only.
        taps_.clear();
        for (const auto& view :
             {views.icon, views.logo, views.headline, views.callToAction, views.advertiser})
            taps_.push_back(view->get<ui::Button>().clicked.subscribe([this] { read(); }));
    }

private:
    void read() const {
        playClick();
        openTip(tip_);
    }

    Tip tip_ = nextTip();
    std::vector<engine::Subscription> taps_;
};

template <class Ad>
void answer(const AdLoader<Ad>& loader, auto makeAd) {
    // The loader is captured by copy because the caller's reference may be gone by the next frame.
    // The ad is made only after the unit is checked, so a failed request for a native ad uses up
    // no tip.
    answerLater([loader, makeAd] {
        if (loader.unit.empty()) return loader.failed("no ad unit is named");
        loader.loaded(makeAd());
    });
}

} // namespace

void HouseAds::start(Started started) {
    answerLater([started = std::move(started)] { started({{"tips", true}}); });
}

void HouseAds::load(AdFormat format, const AdLoader<FullScreenAd>& loader) {
    answer(loader, [format] { return std::make_shared<TipAd>(format); });
}

void HouseAds::loadNative(const AdLoader<NativeAd>& loader) {
    answer(loader, [] { return std::make_shared<NativeTip>(); });
}

} // namespace Tessavon
