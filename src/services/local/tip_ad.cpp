/*
 * Shows a tip in an overlay, stops game time until that closes and reports each stage to the
 * listener. A rewarded ad hides its button behind a countdown that grants the reward and then
 * brings the button back. Callbacks that may run after `show` go through `whileHeld`, so they fall
 * silent once the ad is released.
 */
#include "services/local/tip_ad.h"

#include "engine/world.h"
#include "localization/localization_manager.h"
#include "services/local/tips.h"

#include <cmath>

namespace Tessavon {
namespace {

const Vec2 barSize{620, 26};
constexpr ui::Look barTrack = ui::Look::flat(theme::cream.withAlpha(0.14F), 0).round();

/// A bar that fills up until the reward, and then makes way for the button to go on.
class RewardCountdown final : public Component {
public:
    // Hides the button at once; it returns when the time is up. Closing the overlay earlier
    // destroys this component too, so the reward is not granted.
    RewardCountdown(ui::Element& footer, ui::Element& button, ui::Action grant)
        : button_(button.hidden().object()), grant_(std::move(grant)) {
        ui::Element& row = footer.child("Countdown").row(theme::gap).bind(row_);
        ui::Element& track = ui::plate(row, "Track", barTrack).size(barSize.x, barSize.y);
        ui::image(track, ui::boxSprite(theme::bar, barSize)).bind(bar_);
        ui::text(row, {}, theme::body.colored(theme::muted)).width(260).bind(secondsLeft_);
        showProgress();
    }

private:
    void onFrame() override {
        // A hitch, or a while in the background, is no time spent reading.
        elapsed_ += std::min<float>(engine::world().clock.realFrameTime(), engine::Clock::longestFrame);
        if (elapsed_ < TipAd::rewardSeconds) return showProgress();
        // Stops further frames before the reward is granted, so that it is granted once.
        setEnabled(false);
        row_->setActive(false);
        button_->setActive(true);
        grant_();
    }

    void showProgress() const {
        // Rounded up: 0.1 seconds in, 4.9 are left and it shows 5; at 4.2 it shows 1. It is called
        // only before the time is up, so it never shows 0.
        const int left = static_cast<int>(std::ceil(TipAd::rewardSeconds - elapsed_));
        bar_->fill.amount = elapsed_ / TipAd::rewardSeconds;
        secondsLeft_->text = LocalizationManager::Localize("Ads.Wait", left);
    }

    Ref<Object> button_;
    Ref<Object> row_;
    Ref<ui::Image> bar_;
    Ref<ui::Text> secondsLeft_;
    ui::Action grant_;
    float elapsed_ = 0;
};

void stopGameTimeDuring(Overlay& overlay) {
    engine::Clock& clock = engine::world().clock;
    // Puts back the scale found on opening, which need not have been 1.
    overlay.closed.add([&clock, before = std::exchange(clock.timeScale, 0)] { clock.timeScale = before; });
}

} // namespace

void TipAd::show(AdListener& listener) {
    // Marks the ad as shown before anything opens; a second call only reports the failure.
    if (std::exchange(shown_, true)) return listener.adFailedToOpen("the ad has been shown");
    Overlay& overlay = openTip(nextTip());
    // Game time and the listener wait for its closing, whatever becomes of the scene.
    overlay.object().keepAcrossScenes();
    stopGameTimeDuring(overlay);
    overlay.closed.add(whileHeld([&listener] { listener.adClosed(); }));

    ui::Element& footer =
        overlay.sheet->child("Footer").height(theme::buttonHeight).row(0, ui::Align::Centre);
    const auto goOn = [&overlay] { overlay.dismiss(); };
    ui::Element& button = textButton(footer, "Continue", "Common.Continue", goOn, theme::primaryButton);
    // For other formats the button to go on is there from the start.
    if (format_ == AdFormat::Rewarded)
        footer.with<RewardCountdown>(footer, button,
                                     whileHeld([&listener] { listener.adRewarded(1, "tip"); }));

    listener.adOpened();
    listener.adSeen(std::nullopt);
}

std::function<void()> TipAd::whileHeld(std::function<void()> tell) {
    // The weak pointer keeps the overlay from prolonging the ad's life. The ad must be owned by a
    // `shared_ptr`, as `HouseAds` makes it; otherwise the pointer is empty from the start and
    // `tell` never runs.
    return [ad = weak_from_this(), tell = std::move(tell)] {
        if (!ad.expired()) tell();
    };
}

} // namespace Tessavon
