#pragma once

#include "services/ads/native_ad_panel.h"

namespace Tessavon {

/// A native panel that loads whenever it is enabled, for the unit that the ad table names. It stays hidden
/// until its first ad arrives.
class NativeAdsGoogle final : public NativeAdPanel {
public:
    static constexpr std::string_view AD_UNIT_ID = "Ads_google_native_android_id";

    explicit NativeAdsGoogle(ui::Element& slot) : NativeAdPanel(slot) {}

    /// Whether an ad has been put on the panel.
    bool NativeShow() const { return anyAdShown(); }

private:
    void onEnable() override;
    void onFrame() override;
    void startOver();
    void Request();

    bool nativeRequested_ = false; ///< A load is pending.
};

/// Lays out a native panel over `slot`, which loads while `carrier` is active.
inline void addNativeAd(Object& carrier, ui::Element& slot) {
    carrier.add<NativeAdsGoogle>(slot);
}

} // namespace Tessavon
