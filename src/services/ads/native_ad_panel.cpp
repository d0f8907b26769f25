/*
 * Builds the panel for a native ad, loads an ad and times the next load. The loader's callback
 * only stores the ad and raises a flag; the elements change when a derived class calls
 * `showLoadedAd`. The timers advance only when they are asked, so a derived class asks them once
 * in each frame that should count.
 */
#include "services/ads/native_ad_panel.h"

#include "engine/world.h"
#include "services/clients.h"
#include "utilities/attempt.h"

namespace Tessavon {
namespace {

constexpr float refreshSeconds = 40;
constexpr float retryStepSeconds = 30;
constexpr int maxRetries = 5;

constexpr float iconSize = 108;
constexpr float logoSize = 34;

/// The ad decides what a tap on it does.
ui::Element& tappable(ui::Element& element, std::string name) {
    return ui::pressable(element.named(std::move(name)), {});
}

} // namespace

NativeAdPanel::NativeAdPanel(ui::Element& slot) {
    ui::Element& panel = ui::plate(slot, "NativeAd", theme::sheet).bind(adNativePanel).hidden();
    panel.row(theme::gap).pad(theme::gap, 10);
    tappable(ui::image(panel, nullptr), "Icon").size(iconSize).bind(adIcon);

    ui::Element& words = panel.child("Words").grow().column(2);
    tappable(ui::text(words, {}, theme::paragraph.sized(38).bold()), "Headline").bind(adHeadline);
    ui::Element& source = words.child("Source").row(10);
    tappable(ui::image(source, nullptr), "Logo").size(logoSize).bind(adChoices);
    tappable(ui::text(source, {}, theme::body.sized(29).colored(theme::muted)), "Advertiser")
        .bind(adAdvertiser);

    ui::Element& button = ui::plate(panel, "Button", theme::primaryButton).size(160, 84);
    tappable(ui::text(button, {}, theme::buttonText), "CallToAction").inset(8).bind(adCallToAction);
}

void NativeAdPanel::load(std::string unit, std::function<void(const std::string&)> failed) {
    // The answer may come after the panel has gone, so the callback holds a `Ref` and checks it
    // before it touches a field.
    const auto loaded = [self = Ref(*this)](std::shared_ptr<NativeAd> ad) {
        if (!self) return;
        self->nativeAd_ = std::move(ad);
        self->nativeLoaded_ = true;
        platform::logInfo("Native ad loaded.");
    };
    const AdLoader<NativeAd> loader{std::move(unit), {}, loaded, std::move(failed)};
    Utilities::attempt([&] { serviceClients().adsGoogle->loadNative(loader); });
}

bool NativeAdPanel::showLoadedAd() {
    // The exchange clears the flag, so one arrival is shown once. If `destroyAd` has dropped the
    // ad in the meantime, the flag is used up and nothing changes.
    if (!std::exchange(nativeLoaded_, false) || !nativeAd_) return false;
    nativeShow_ = true;
    adNativePanel->setActive(true);
    adIcon->sprite = nativeAd_->icon;
    adChoices->sprite = nativeAd_->logo;
    adHeadline->text = nativeAd_->headline;
    adCallToAction->text = nativeAd_->callToAction;
    adAdvertiser->text = nativeAd_->advertiser;
    // A failure to attach does not undo the steps above: the panel stays active and the answer is
    // still true.
    Utilities::attempt([this] {
        nativeAd_->attach({adIcon->object(), adChoices->object(), adHeadline->object(),
                           adCallToAction->object(), adAdvertiser->object()});
    });
    return true;
}

bool NativeAdPanel::refreshIsDue() {
    timeShow_ += engine::frameTime();
    if (timeShow_ < refreshSeconds) return false;
    timeShow_ = 0;
    return true;
}

bool NativeAdPanel::retryIsDue() {
    if (requestCount_ >= maxRetries) return false;
    timeRequest_ += engine::frameTime();
    // With `requestCount_` at 2 the wait is 3 * 30 = 90 seconds. The five waits add up to 450
    // seconds, after which the answer stays false until `resetTimers`.
    if (timeRequest_ < static_cast<float>(requestCount_ + 1) * retryStepSeconds) return false;
    timeRequest_ = 0;
    ++requestCount_;
    return true;
}

void NativeAdPanel::resetTimers() {
    timeShow_ = timeRequest_ = 0;
    requestCount_ = 0;
}

} // namespace Tessavon
