#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tessavon {

/// The ads-enabled setting, the ad table, and the one start-up of each network's client.
class AdsManager {
public:
    static constexpr std::string_view TABLE_ADS_GAME = "ads_game";
    static constexpr std::string_view COL_PARAMETER = "Parameter";
    static constexpr std::string_view STATUS_ADS = "status_ads";
    static constexpr std::string_view WAITING_MEDIATION = "Ads_google_waiting_mediation";

    bool statusAds = true; ///< Ads are enabled.
    // The network's client is ready for loads.
    bool statusGoogle = false;
    bool statusYandex = false;

    /// Reads `statusAds` from the preferences, the first time only.
    void LoadStatusAds();
    void SetStatusAds(bool status);

    /// These start the network's client unless that is done. A client that fails is logged.
    void InitGoogle();
    void InitYandex();

    /// A row of the ad table. A missing one reads as 0, "" or no parts; so does a number that is
    /// none, which is logged.
    static int number(std::string_view row);
    static std::string text(std::string_view row);
    static std::vector<std::string> list(std::string_view row);

private:
    struct Number {
        std::string cell;
        int value = 0;
    };

    std::map<std::string, Number> numbers_;
    bool init_ = false;
    bool initGoogle_ = false;
    bool initYandex_ = false;
};

AdsManager& adsManager();

} // namespace Tessavon
