#include "services/local/house_ads.h"

#include "services/local/later.h"

namespace Tessavon {

void HouseAds::start(Started started) {
    answerLater([started = std::move(started)] { started({{"tips", true}}); });
}

void HouseAds::load(AdFormat /*format*/, const AdLoader<FullScreenAd>& /*loader*/) {
    // PENDING(state): the panel.
}

void HouseAds::loadNative(const AdLoader<NativeAd>& /*loader*/) {
    // PENDING(state): the panel.
}

} // namespace Tessavon
