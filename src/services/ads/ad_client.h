#pragma once

#include "engine/vocabulary.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the game needs of an ad network. Every callback comes on the main thread.
namespace Tessavon {

enum class AdFormat { Interstitial, Rewarded };

/// Hears what becomes of a full-screen ad. It may let go of the ad in any of these calls.
class AdListener {
public:
    virtual void adOpened() = 0;
    virtual void adFailedToOpen(const std::string& reason) = 0;
    virtual void adSeen(const std::optional<std::string>& report) = 0;
    virtual void adPaid(std::int64_t /*value*/, const std::string& /*currency*/) {}
    virtual void adClicked() = 0;
    virtual void adRewarded(int /*amount*/, const std::string& /*kind*/) {}
    virtual void adClosed() = 0;

protected:
    ~AdListener() = default;
};

/// A loaded ad, good for one showing. Letting go of it destroys it, and its listener hears no more.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// What the network says of the ad, for the log.
    virtual std::string description() const = 0;
    virtual bool canShow() const = 0;
    virtual void show(AdListener& listener) = 0;
};

/// The objects of a panel that show the parts of a native ad; each has a button.
struct NativeAdViews {
    Ref<Object> icon, logo, headline, callToAction, advertiser;
};

/// A loaded ad that the game lays out itself. Letting go of it destroys it.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    Sprite icon;
    Sprite logo; ///< The network's mark.
    std::string headline;
    std::string callToAction;
    std::string advertiser;

    /// Lets the ad answer taps on the objects that show it.
    virtual void attach(const NativeAdViews& views) = 0;
};

/// One load. The client calls one of the two callbacks, or none if no answer ever comes.
template <class Ad>
struct AdLoader {
    std::string unit;
    std::vector<std::string> keywords;
    std::function<void(std::shared_ptr<Ad>)> loaded;
    std::function<void(const std::string& reason)> failed;
};

/// A source from which a network takes its ads.
struct AdSource {
    std::string name;
    bool ready = false;
};

class AdClient {
public:
    using Started = std::function<void(const std::vector<AdSource>&)>;

    virtual ~AdClient() = default;

    virtual void start(Started started) = 0;
    /// Whether the player has agreed to ads that are chosen from personal data.
    virtual void setConsent(bool given) = 0;
    virtual void load(AdFormat format, const AdLoader<FullScreenAd>& loader) = 0;
    virtual void loadNative(const AdLoader<NativeAd>& loader) = 0;
};

} // namespace Tessavon
