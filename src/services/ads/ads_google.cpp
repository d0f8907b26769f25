/*
 * Connects the shared adapter logic to the Ads_google client: it starts the client, sends loads
 * with the keywords from the ad table, and reacts to what happens to an ad. Most events are only
 * logged. A granted reward runs the waiting action, and a failed opening begins a timed retry.
 */
#include "services/ads/ads_google.h"

#include "platform/log.h"
#include "services/ads/ads_manager.h"
#include "services/clients.h"

#include <fmt/core.h>

namespace Tessavon {

bool AdsGoogle::startNetwork() {
    adsManager().InitGoogle();
    // May still be false right after the start, since the client can report readiness later
    // through its callback; callers have to ask again.
    return adsManager().statusGoogle;
}

void AdsGoogle::load() {
    AdLoader<FullScreenAd> loader = makeLoader(unitRow_);
    loader.keywords = AdsManager::list(keywordsRow_);
    serviceClients().adsGoogle->load(format(), loader);
}

void AdsGoogle::adLoaded(const FullScreenAd& ad) {
    platform::logInfo(aboutAd("loaded with response : " + ad.description()));
}

void AdsGoogle::adFailedToLoad(const std::string& reason) {
    const std::string subject = format() == AdFormat::Rewarded ? "Rewarded" : "interstitial";
    platform::logError(subject + " ad failed to load an ad with error : " + reason);
}

void AdsGoogle::adOpened() {
    platform::logInfo(aboutAd("full screen content opened."));
}

void AdsGoogle::adFailedToOpen(const std::string& reason) {
    // Checks again after 30 seconds. The held ad is not reset here, unlike in AdsYandex.
    CheckLoadWithPause();
    platform::logError(aboutAd("failed to open full screen content with error : " + reason));
}

void AdsGoogle::adSeen(const std::optional<std::string>& /*report*/) {
    platform::logInfo(aboutAd("recorded an impression."));
}

void AdsGoogle::adPaid(std::int64_t value, const std::string& currency) {
    platform::logInfo(aboutAd(fmt::format("paid {0} {1}.", value, currency)));
}

void AdsGoogle::adClicked() {
    platform::logInfo(aboutAd("was clicked."));
}

void AdsGoogle::adRewarded(int /*amount*/, const std::string& /*kind*/) {
    // runAction empties the stored action, so a second reward event in the same showing runs
    // nothing.
    if (format() == AdFormat::Rewarded) runAction();
}

void AdsGoogle::adClosed() {
    finishShowing();
    platform::logInfo(aboutAd("full screen content closed."));
}

std::string AdsGoogle::aboutAd(const std::string& what) const {
    return (format() == AdFormat::Rewarded ? "Rewarded ad " : "Interstitial ad ") + what;
}

} // namespace Tessavon
