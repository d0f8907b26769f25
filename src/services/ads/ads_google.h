/*
 * Declares a common adapter for the Ads_google network and its two concrete forms, interstitial
 * and rewarded. The common class handles starting, loading and events, while each concrete class
 * supplies the format, the table rows and the storage for its ad. Shared code reaches that storage
 * through heldAd().
 */
#pragma once

#include "services/ads/network_ads.h"

namespace Tessavon {

/// The adapters of the network "Ads_google". Their loads carry keywords, and an ad that fails to open is
/// kept.
class AdsGoogle : public NetworkAds {
protected:
    // The rows are kept as views, so they must outlive the adapter; the static constants passed
    // below do.
    AdsGoogle(AdFormat format, std::string_view unitRow, std::string_view keywordsRow)
        : NetworkAds(format), unitRow_(unitRow), keywordsRow_(keywordsRow) {}

private:
    bool startNetwork() override;
    void load() override;
    // The first test guards the second, as canShow may only be called on an ad that is held; a
    // held ad can still refuse to show.
    bool ready() override { return heldAd() && heldAd()->canShow(); }

    void adLoaded(const FullScreenAd& ad) override;
    void adFailedToLoad(const std::string& reason) override;
    void adOpened() override;
    void adFailedToOpen(const std::string& reason) override;
    void adSeen(const std::optional<std::string>& report) override;
    void adPaid(std::int64_t value, const std::string& currency) override;
    void adClicked() override;
    void adRewarded(int amount, const std::string& kind) override;
    void adClosed() override;

    /// A line for the log that says `what` of this adapter's ad.
    std::string aboutAd(const std::string& what) const;

    std::string_view unitRow_;
    std::string_view keywordsRow_;
};

class InterstitialAdsGoogle final : public AdsGoogle {
public:
    // The controller uses this as its map key and as the child object's name, so it must differ
    // from the type name of every other adapter in that controller.
    static constexpr std::string_view typeName = "InterstitialAdsGoogle";
    static constexpr std::string_view AD_UNIT_ID = "Ads_google_interstitial_android_id";
    static constexpr std::string_view KEYWORD_GOOGLE = "Ads_google_keywords_interstitial";

    InterstitialAdsGoogle() : AdsGoogle(AdFormat::Interstitial, AD_UNIT_ID, KEYWORD_GOOGLE) {}

private:
    HeldAd& heldAd() override { return interstitial_; }

    HeldAd interstitial_;
};

class RewardedAdsGoogle final : public AdsGoogle {
public:
    static constexpr std::string_view typeName = "RewardedAdsGoogle";
    // Names a row of the ad table, not the unit itself.
    static constexpr std::string_view AD_UNIT_ID = "Ads_google_rewarded_android_id";
    static constexpr std::string_view KEYWORD_GOOGLE = "Ads_google_keywords_rewarded";

    RewardedAdsGoogle() : AdsGoogle(AdFormat::Rewarded, AD_UNIT_ID, KEYWORD_GOOGLE) {}

private:
    HeldAd& heldAd() override { return rewardedAd_; }

    HeldAd rewardedAd_;
};

} // namespace Tessavon
