#pragma once

#include "engine/vocabulary.h"

#include <functional>
#include <string>

namespace Tessavon {

/// What to do when an interstitial is closed or a rewarded ad grants its reward; may be empty.
using AdAction = std::function<void()>;

/// The base of the adapters, each of which keeps one full-screen ad of one network loaded. An adapter loads
/// when it comes alive and after each showing, and tries again every 30 seconds until it holds an ad.
class Ads : public Component {
public:
    /// Starts loading a new ad.
    virtual void Request() {}
    /// Whether an ad can be shown now. If not, it starts a load unless one is being waited for.
    virtual bool CheckLoad() { return false; }
    virtual void Show(const AdAction& /*action*/) {}
    /// Shows the ad after `pause` seconds of real time; at once for 0.
    virtual void Show(float pause, AdAction action);

protected:
    virtual Routine CheckLoadWithPause(float pause);
    virtual Routine ShowWithPause(float pause, AdAction action);
    /// Restarts the wait for an ad, which also cancels a delayed `Show`.
    void CheckLoadWithPause();

    bool waitingForLoad() const { return loadWithPause_.running(); }
    void setAction(AdAction action) { action_ = std::move(action); }
    /// Runs the action of the current showing, once.
    void runAction();

private:
    void onEnable() override { Request(); }
    void onDisable() override;

    AdAction action_;
    engine::RoutineHandle loadWithPause_;
};

/// The adapters of the network "Ads_unity", which has no client: they are never ready and show nothing.
class AdsUnity : public Ads {
public:
    /// The row of the ad table that would name its unit.
    virtual const std::string& keyAds() const { return keyAds_; }
    virtual void setKeyAds(std::string row) { keyAds_ = std::move(row); }

private:
    std::string keyAds_;
};

class InterstitialAdsUnity final : public AdsUnity {};
class RewardedAdsUnity final : public AdsUnity {};

} // namespace Tessavon
