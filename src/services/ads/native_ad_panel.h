#pragma once

#include "services/ads/ad_client.h"
#include "widgets/widgets.h"

namespace Tessavon {

/// What both kinds of native panel share: the layout, the ad on it, and the timers for loading another.
class NativeAdPanel : public Component {
public:
    Ref<Object> adNativePanel;
    Ref<ui::Image> adIcon, adChoices;
    Ref<ui::Text> adHeadline, adCallToAction, adAdvertiser;

protected:
    /// Lays the panel out over the whole of `slot`.
    explicit NativeAdPanel(ui::Element& slot);

    /// Asks for an ad, which `showLoadedAd` will find. A client that fails is logged.
    void load(std::string unit, std::function<void(const std::string& reason)> failed);
    void destroyAd() { nativeAd_.reset(); }
    /// Puts an ad that has arrived on the panel, and tells whether there was one.
    bool showLoadedAd();
    bool anyAdShown() const { return nativeShow_; }

    /// Each counts the frame on its timer, and tells whether it is time to load again. A shown ad is replaced
    /// after 40 seconds; a load is repeated after 30, 60, 90, 120 and 150 more.
    bool refreshIsDue();
    bool retryIsDue();
    void resetTimers();

private:
    std::shared_ptr<NativeAd> nativeAd_;
    bool nativeLoaded_ = false;
    bool nativeShow_ = false;
    float timeShow_ = 0;
    float timeRequest_ = 0;
    int requestCount_ = 0;
};

} // namespace Tessavon
