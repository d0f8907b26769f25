#pragma once

#include "services/ads/ad_client.h"
#include "services/ads/ads.h"

namespace Tessavon {

/// The round of loading, holding and showing that the adapters of both networks share.
class NetworkAds : public Ads, protected AdListener {
public:
    using Ads::Show;

    void Request() override;
    bool CheckLoad() override;
    void Show(const AdAction& action) override;

protected:
    using HeldAd = std::shared_ptr<FullScreenAd>;

    explicit NetworkAds(AdFormat format) : format_(format) {}

    AdFormat format() const { return format_; }
    /// A loader for the unit in that row of the ad table, which answers to this adapter.
    AdLoader<FullScreenAd> makeLoader(std::string_view unitRow);
    /// Runs the action if closing is what this format waits for, and loads the next ad.
    void finishShowing();

    virtual HeldAd& heldAd() = 0;

private:
    /// Starts the network's client if need be, and tells whether it is ready for loads.
    virtual bool startNetwork() = 0;
    virtual void load() = 0;
    virtual void adLoaded(const FullScreenAd& ad) = 0;
    virtual void adFailedToLoad(const std::string& reason) = 0;
    virtual bool ready() = 0;

    AdFormat format_;
    /// The ad on screen, which may still grant its reward after the next one has been loaded.
    HeldAd showing_;
};

} // namespace Tessavon
