#pragma once

#include "services/ads/ad_client.h"

namespace Tessavon {

/// A tip as a full-screen ad. Game time stands still while it is shown. It can be closed at any moment, but a
/// rewarded one grants its reward only to a player who stays for a few seconds.
class TipAd final : public FullScreenAd, public std::enable_shared_from_this<TipAd> {
public:
    static constexpr float rewardSeconds = 5;

    explicit TipAd(AdFormat format) : format_(format) {}

    std::string description() const override { return "a tip"; }
    bool canShow() const override { return !shown_; }
    void show(AdListener& listener) override;

private:
    /// An action that tells the listener, unless it has let go of this ad by then.
    std::function<void()> whileHeld(std::function<void()> tell);

    AdFormat format_;
    bool shown_ = false;
};

} // namespace Tessavon
