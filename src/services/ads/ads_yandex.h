#pragma once

#include "services/ads/network_ads.h"

namespace Tessavon {

/// The adapters of the network "Ads_yandex". Any held ad counts as ready, and one that fails to open is
/// dropped.
class AdsYandex : public NetworkAds {
protected:
    using NetworkAds::NetworkAds;

    /// Starts loading the unit in that row of the ad table, and gives the loader.
    AdLoader<FullScreenAd> loadUnit(std::string_view unitRow);

private:
    bool startNetwork() override;
    bool ready() override { return heldAd() != nullptr; }

    void adLoaded(const FullScreenAd& ad) override;
    void adFailedToLoad(const std::string& reason) override;
    void adOpened() override;
    void adFailedToOpen(const std::string& reason) override;
    void adSeen(const std::optional<std::string>& report) override;
    void adClicked() override;
    void adRewarded(int amount, const std::string& kind) override;
    void adClosed() override;

    void logEvent(std::string_view event, const std::string& details = {}) const;
};

class InterstitialAdsYandex final : public AdsYandex {
public:
    static constexpr std::string_view typeName = "InterstitialAdsYandex";
    static constexpr std::string_view AD_UNIT_ID = "Ads_yandex_interstitial_android_id";

    InterstitialAdsYandex() : AdsYandex(AdFormat::Interstitial) {}

private:
    void load() override { interstitialAdLoader_ = loadUnit(AD_UNIT_ID); }
    HeldAd& heldAd() override { return interstitial_; }

    AdLoader<FullScreenAd> interstitialAdLoader_;
    HeldAd interstitial_;
};

class RewardedAdsYandex final : public AdsYandex {
public:
    static constexpr std::string_view typeName = "RewardedAdsYandex";
    static constexpr std::string_view AD_UNIT_ID = "Ads_yandex_rewarded_android_id";

    RewardedAdsYandex() : AdsYandex(AdFormat::Rewarded) {}

private:
    void load() override { rewardedAdLoader_ = loadUnit(AD_UNIT_ID); }
    HeldAd& heldAd() override { return rewardedAd_; }

    AdLoader<FullScreenAd> rewardedAdLoader_;
    HeldAd rewardedAd_;
};

} // namespace Tessavon
