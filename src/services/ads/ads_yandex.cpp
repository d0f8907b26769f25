/*
 * Connects the shared adapter logic to the Ads_yandex client, translating its events into log
 * lines, retries and rewards. A failed load or opening starts the 30 second wait before the next
 * check. A granted reward runs the waiting action and requests the next ad at once.
 */
#include "services/ads/ads_yandex.h"

#include "platform/log.h"
#include "services/ads/ads_manager.h"
#include "services/clients.h"

#include <fmt/core.h>

namespace Tessavon {

bool AdsYandex::startNetwork() {
    adsManager().InitYandex();
    return adsManager().statusYandex;
}

AdLoader<FullScreenAd> AdsYandex::loadUnit(std::string_view unitRow) {
    AdLoader<FullScreenAd> loader = makeLoader(unitRow);
    serviceClients().adsYandex->load(format(), loader);
    return loader;
}

void AdsYandex::adLoaded(const FullScreenAd& /*ad*/) {
    logEvent("Loaded");
}

void AdsYandex::adFailedToLoad(const std::string& reason) {
    CheckLoadWithPause();
    logEvent("FailedToLoad", " with message: " + reason);
}

void AdsYandex::adOpened() {
    logEvent("Shown");
}

void AdsYandex::adFailedToOpen(const std::string& reason) {
    // Drops the ad before the wait, so the later check does not find the one that failed.
    // AdListener allows letting go of it during a callback.
    heldAd().reset();
    CheckLoadWithPause();
    logEvent("FailedToShow", " with message: " + reason);
}

void AdsYandex::adSeen(const std::optional<std::string>& report) {
    platform::logInfo("HandleImpression event received with data: " + report.value_or("null"));
}

void AdsYandex::adClicked() {
    platform::logInfo("HandleAdClicked event received");
}

void AdsYandex::adRewarded(int amount, const std::string& kind) {
    // An interstitial's action must not run on a reward event.
    if (format() != AdFormat::Rewarded) return;
    runAction();
    Request();
    platform::logInfo(fmt::format("HandleRewarded event received: amout = {}, type = {}", amount, kind));
}

void AdsYandex::adClosed() {
    finishShowing();
    logEvent("Dismissed");
}

// The details bring their own leading space: an interstitial's "FailedToShow" with " with message:
// x" gives "HandleInterstitialFailedToShow event received with message: x".
void AdsYandex::logEvent(std::string_view event, const std::string& details) const {
    const std::string_view subject = format() == AdFormat::Rewarded ? "RewardedAd" : "Interstitial";
    platform::logInfo(fmt::format("Handle{}{} event received{}", subject, event, details));
}

} // namespace Tessavon
