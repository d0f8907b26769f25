/*
 * Chooses which network's adapter answers a request for a full-screen ad. Each check or showing
 * first rebuilds the shared list sortAds, either from the general priorities or from the
 * placement's own row, and then asks the adapters in that order until one is ready. The adapters
 * live in a separate map and are reused, so rebuilding the list does not throw away ads that are
 * already loaded.
 */
#include "services/ads/ads_controller.h"

#include "services/ads/ads_google.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_yandex.h"

#include <algorithm>

namespace Tessavon {

template <class Controller>
void AdsController<Controller>::onEnable() {
    adsManager().LoadStatusAds();
    Init();
}

template <class Controller>
void AdsController<Controller>::Init() {
    sortAds.clear();
    // A priority of 0, which a missing row also gives, leaves the network out. With Ads_yandex at
    // 2, Ads_google at 1 and Ads_unity at 0, the sorted list is Ads_google, Ads_yandex.
    for (const std::string& name : adsName())
        if (const int priority = AdsManager::number(name)) sortAds.push_back({name, priority, {}});
    std::ranges::stable_sort(sortAds, {}, &Sort<Ads>::sort);
    AddSortAds();
}

template <class Controller>
void AdsController<Controller>::Init(std::string_view namePlace) {
    sortAds.clear();
    // The row's own order becomes the priority, 1, 2, 3 and so on, so no sort is needed.
    for (const std::string& name : AdsManager::list(namePlace))
        sortAds.push_back({name, sortAds.count() + 1, {}});
    AddSortAds();
}

template <class Controller>
bool AdsController<Controller>::CheckLoad(std::string_view namePlace) {
    listNetworks(namePlace);
    return firstReady() != nullptr;
}

template <class Controller>
void AdsController<Controller>::Show(std::string_view namePlace, float pause, AdAction action,
                                     bool strenuously) {
    listNetworks(namePlace);
    if (!adsManager().statusAds && !strenuously) return;
    if (Ads* adapter = firstReady()) adapter->Show(pause, std::move(action));
}

template <class Controller>
void AdsController<Controller>::Show(std::string_view namePlace, AdAction action, bool strenuously) {
    Show(namePlace, 0, std::move(action), strenuously);
}

template <class Controller>
void AdsController<Controller>::listNetworks(std::string_view namePlace) {
    if (namePlace.empty()) return Init();
    Init(namePlace);
}

template <class Controller>
Ads* AdsController<Controller>::firstReady() {
    // CheckLoad can also start a load, so the order matters: networks after the first ready one
    // are not asked, and this call starts nothing for them.
    for (const Sort<Ads>& entry : sortAds)
        if (entry.objectSort && entry.objectSort->CheckLoad()) return entry.objectSort.get();
    return nullptr;
}

template <class Controller>
template <class Yandex, class Google>
void AdsController<Controller>::assignAdapters() {
    for (Sort<Ads>& entry : sortAds) {
        // Other names keep an empty objectSort, which firstReady skips.
        if (entry.name == "Ads_yandex") entry.objectSort = Instantiate<Yandex>();
        if (entry.name == "Ads_google") entry.objectSort = Instantiate<Google>();
    }
}

template <class Controller>
template <class Adapter>
Ads& AdsController<Controller>::Instantiate() {
    // One adapter per type name; the keys are views, so typeName must be a constant with static
    // lifetime.
    Ref<Ads>& adapter = adsComponents_[Adapter::typeName];
    if (!adapter) adapter = this->object().addChild(std::string(Adapter::typeName)).template add<Adapter>();
    return *adapter;
}

void InterstitialAdsController::AddSortAds() {
    assignAdapters<InterstitialAdsYandex, InterstitialAdsGoogle>();
}

void RewardedAdsController::AddSortAds() {
    assignAdapters<RewardedAdsYandex, RewardedAdsGoogle>();
}

// The template's bodies are in this source file, so a further controller needs its own
// instantiation here.
template class AdsController<InterstitialAdsController>;
template class AdsController<RewardedAdsController>;

} // namespace Tessavon
