#pragma once

#include "services/ads/native_ad_panel.h"

namespace Tessavon {

/// The older native panel, for the unit that the configuration names. It leaves the tutorial alone, and
/// retries only until its first ad has been shown.
class NativeAdLegacy final : public NativeAdPanel {
public:
    /// `gameCounts` is asked in the scene "Game" only: whether the deck had more than 40 cards.
    NativeAdLegacy(ui::Element& slot, std::function<bool()> gameCounts);

    std::string idNativeAndroid;
    /// Makes no load at the start, and retries only when the deck is running out.
    bool deferLoading = false;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void request();
    bool sceneAllowsAds() const;

    std::function<bool()> gameCounts_;
    std::string adUnitId_;
};

} // namespace Tessavon
