/*
 * Runs the round of one full-screen ad: request it, hold it, show it and request the next. The
 * loader's callbacks fill the slot that the derived adapter gives through `heldAd`, and `Show`
 * passes this object to the ad as its listener.
 */
#include "services/ads/network_ads.h"

#include "services/ads/ads_manager.h"
#include "utilities/attempt.h"

namespace Tessavon {

void NetworkAds::Request() {
    if (startNetwork()) {
        // Has to precede `load`: if the client answers within that call, a later reset would drop
        // the new ad.
        heldAd().reset();
        Utilities::attempt([this] { load(); });
    } else {
        platform::logInfo("Manager not initialized");
    }
    CheckLoadWithPause();
}

bool NetworkAds::CheckLoad() {
    bool showable = false;
    Utilities::attempt([&] { showable = ready(); });
    // While a load is awaited no other is started, since `Request` would drop the held ad and load
    // again.
    if (!showable && !waitingForLoad()) Request();
    return showable;
}

void NetworkAds::Show(const AdAction& action) {
    setAction(action);
    if (!ready()) {
        const bool rewarded = format_ == AdFormat::Rewarded;
        return platform::logInfo(rewarded ? "Rewarded Ad is not ready yet" : "Interstitial is not ready yet");
    }
    // The ad may report at once, and the adapter then lets go of it.
    showing_ = heldAd();
    try {
        showing_->show(*this);
    } catch (const std::exception& failure) {
        // An exception from `show` takes the same path as a failed opening that the ad reports
        // itself.
        adFailedToOpen(failure.what());
    }
}

AdLoader<FullScreenAd> NetworkAds::makeLoader(std::string_view unitRow) {
    AdLoader<FullScreenAd> loader;
    loader.unit = AdsManager::text(unitRow);
    loader.loaded = [self = Ref(*this)](HeldAd ad) {
        if (!self) return;
        self->heldAd() = std::move(ad);
        self->adLoaded(*self->heldAd());
    };
    loader.failed = [self = Ref(*this)](const std::string& reason) {
        if (self) self->adFailedToLoad(reason);
    };
    return loader;
}

void NetworkAds::finishShowing() {
    showing_.reset();
    if (format_ == AdFormat::Interstitial) runAction();
    Request();
}

} // namespace Tessavon
