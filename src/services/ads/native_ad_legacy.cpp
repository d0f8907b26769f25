/*
 * Decides in each frame whether a native panel should ask for an ad, using the shared panel's
 * timers. Until an ad has been shown it follows the retry timer, and afterwards the refresh timer.
 * Nothing happens while `Settings.root` is unset.
 */
#include "services/ads/native_ad_legacy.h"

#include "engine/world.h"
#include "platform/configuration.h"
#include "state/base.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

constexpr int fewCardsLeft = 30;

} // namespace

NativeAdLegacy::NativeAdLegacy(ui::Element& slot, std::function<bool()> gameCounts)
    : NativeAdPanel(slot), idNativeAndroid(platform::configuration().services.nativeAdUnit),
      gameCounts_(std::move(gameCounts)) {}

void NativeAdLegacy::onFirstFrame() {
    adUnitId_ = idNativeAndroid;
    if (Settings.root && !deferLoading) request();
}

void NativeAdLegacy::onFrame() {
    if (!Settings.root) return;
    // Comes before the choice below, so that an ad which has just arrived ends the retries in the
    // same frame.
    showLoadedAd();
    if (anyAdShown()) {
        // `refreshIsDue` counts the frame, so time in which the panel is inactive does not bring
        // the refresh nearer.
        if (adNativePanel->active() && refreshIsDue()) request();
    } else if ((!deferLoading || Base.totalCard < fewCardsLeft) && retryIsDue()) {
        request();
    }
}

void NativeAdLegacy::request() {
    if (sceneAllowsAds()) load(adUnitId_, [](const auto&) {});
}

bool NativeAdLegacy::sceneAllowsAds() const {
    const std::string& scene = engine::world().scenes.activeName();
    if (scene == "Menu") return !Base.help;
    return scene != "Game" || gameCounts_();
}

} // namespace Tessavon
