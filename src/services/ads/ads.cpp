#include "services/ads/ads.h"

#include "engine/guarded.h"

namespace Tessavon {
namespace {

constexpr float retrySeconds = 30;

} // namespace

void Ads::Show(float pause, AdAction action) {
    start(ShowWithPause(pause, std::move(action)));
}

Routine Ads::ShowWithPause(float pause, AdAction action) {
    if (pause > 0) co_await engine::realSeconds(pause);
    Show(action);
}

Routine Ads::CheckLoadWithPause(float pause) {
    co_await engine::realSeconds(pause);
    loadWithPause_ = {};
    CheckLoad();
}

void Ads::CheckLoadWithPause() {
    stopRoutines();
    loadWithPause_ = start(CheckLoadWithPause(retrySeconds));
}

void Ads::runAction() {
    // Guarded, so that the next ad is loaded even if the action's scene is gone.
    if (const AdAction action = std::exchange(action_, {})) engine::guarded(action);
}

void Ads::onDisable() {
    stopRoutines();
    loadWithPause_ = {};
}

} // namespace Tessavon
