#pragma once

#include "services/ads/ads.h"
#include "utilities/singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace Tessavon {

/// The placements of the interstitials, each a row of the ad table that lists networks.
inline constexpr std::string_view placeInGame = "Ads_place_interstitial_in_game";
inline constexpr std::string_view placeEndGame = "Ads_place_interstitial_end_game";

/// One network in a controller's list.
template <class Adapter>
struct Sort {
    std::string name;
    int sort = 0;            ///< Its priority; the lowest is tried first.
    Ref<Adapter> objectSort; ///< Absent for a network without an adapter.
};

/// Serves one format of full-screen ads from the first network that has one ready. The ad table says which
/// networks serve a placement, and in which order; the empty placement takes all by their priorities.
template <class Controller>
class AdsController : public Utilities::SingletonCross<Controller> {
public:
    List<Sort<Ads>> sortAds;

    /// The networks of the general list, in their order among equal priorities.
    virtual const List<std::string>& adsName() const { return adsName_; }
    virtual void setAdsName(List<std::string> names) { adsName_ = std::move(names); }

    /// These rebuild `sortAds` from the table, and make the adapters that it needs for the first time.
    virtual void Init();
    virtual void Init(std::string_view namePlace);

    /// Whether an ad is ready, be ads enabled or not. Asking keeps the adapters loading.
    virtual bool CheckLoad(std::string_view namePlace = {});
    /// Shows an ad after `pause` seconds. Nothing happens, and `action` never runs, when none is ready or
    /// when ads are disabled and it is not asked for `strenuously`.
    virtual void Show(std::string_view namePlace, float pause, AdAction action, bool strenuously);
    virtual void Show(std::string_view namePlace, AdAction action = {}, bool strenuously = false);

protected:
    /// Gives the entries of `sortAds` their adapters.
    virtual void AddSortAds() = 0;
    template <class Yandex, class Google>
    void assignAdapters();

private:
    void onEnable() override;
    void listNetworks(std::string_view namePlace);
    Ads* firstReady();
    template <class Adapter>
    Ads& Instantiate();

    List<std::string> adsName_{"Ads_yandex", "Ads_google", "Ads_unity"};
    std::map<std::string_view, Ref<Ads>> adsComponents_;
};

/// Its action runs when the ad is closed.
class InterstitialAdsController final : public AdsController<InterstitialAdsController> {
    void AddSortAds() override;
};

/// Its action runs when the reward is granted.
class RewardedAdsController final : public AdsController<RewardedAdsController> {
    void AddSortAds() override;
};

extern template class AdsController<InterstitialAdsController>;
extern template class AdsController<RewardedAdsController>;

} // namespace Tessavon
