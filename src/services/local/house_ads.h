#pragma once

#include "services/ads/ad_client.h"

namespace Tessavon {

/// An ad network whose only ads are the game's own tips, taken in turn. It fills any unit but the empty one.
class HouseAds final : public AdClient {
public:
    void start(Started started) override;
    /// Tips are the same for everyone.
    void setConsent(bool /*given*/) override {}
    void load(AdFormat format, const AdLoader<FullScreenAd>& loader) override;
    void loadNative(const AdLoader<NativeAd>& loader) override;
};

} // namespace Tessavon
