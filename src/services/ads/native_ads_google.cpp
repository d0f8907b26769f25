/*
 * Starts a new round of loading whenever the panel is enabled, retries while a load is pending,
 * and otherwise refreshes an active panel.
 */
#include "services/ads/native_ads_google.h"

#include "platform/log.h"
#include "services/ads/ads_manager.h"

namespace Tessavon {

void NativeAdsGoogle::onEnable() {
    if (!NativeShow()) adNativePanel->setActive(false);
    adsManager().LoadStatusAds();
    if (adsManager().statusAds) startOver();
}

void NativeAdsGoogle::onFrame() {
    if (!adsManager().statusAds || !adsManager().statusGoogle) return;
    if (showLoadedAd()) nativeRequested_ = false;
    if (nativeRequested_) {
        if (retryIsDue()) Request();
    } else if (adNativePanel->active() && refreshIsDue()) {
        startOver();
    }
}

void NativeAdsGoogle::startOver() {
    // A new round gets all its retries back. A retry calls `Request` directly and so keeps the
    // count.
    resetTimers();
    Request();
}

void NativeAdsGoogle::Request() {
    adsManager().InitGoogle();
    // Returning before `destroyAd` keeps the ad that is held when the network is not ready.
    if (!adsManager().statusGoogle) return;
    destroyAd();
    nativeRequested_ = true;
    load(AdsManager::text(AD_UNIT_ID), [](const auto&) { platform::logInfo("Native ad failed to load"); });
}

} // namespace Tessavon
