/*
 * Holds the ad settings that all adapters and controllers share: whether ads are enabled, which
 * network clients are ready, and the values of the ad table. Adapters call the Init methods before
 * loading and then read the matching status flag. Table numbers are cached with the cell text they
 * came from, so an edited table takes effect at the next query.
 */
#include "services/ads/ads_manager.h"

#include "engine/world.h"
#include "platform/preferences.h"
#include "services/ads/ad_client.h"
#include "services/clients.h"
#include "utilities/attempt.h"
#include "utilities/tables/tables_manager.h"

#include <fmt/core.h>

namespace Tessavon {
namespace {

void logSources(const std::vector<AdSource>& sources) {
    platform::logInfo(fmt::format("Initialization response received. Count map: {}", sources.size()));
    for (const AdSource& source : sources)
        platform::logInfo("Adapter: " + source.name + (source.ready ? " is initialized." : " not ready."));
}

} // namespace

void AdsManager::LoadStatusAds() {
    // Later calls return here, so they cannot overwrite a value set since.
    if (std::exchange(init_, true)) return;
    // Without a stored value ads are enabled; any stored text other than "true" disables them.
    statusAds = platform::preferences::getString(STATUS_ADS, "true") == "true";
}

void AdsManager::SetStatusAds(bool status) {
    statusAds = status;
    const std::string_view stored = status ? "true" : "false";
    if (platform::preferences::getString(STATUS_ADS) != stored)
        platform::preferences::setString(STATUS_ADS, stored);
}

void AdsManager::InitGoogle() {
    if (initGoogle_) return;
    platform::logInfo("Start initialization ads google");
    // At 0, or with the row missing, loads may begin without waiting for the client's answer;
    // otherwise only the callback below sets the flag.
    if (number(WAITING_MEDIATION) == 0) statusGoogle = true;
    // The flag takes the attempt's result, so a failed start is tried again at the next call.
    initGoogle_ = Utilities::attempt([this] {
        serviceClients().adsGoogle->start([this](const std::vector<AdSource>& sources) {
            logSources(sources);
            statusGoogle = true;
        });
    });
}

void AdsManager::InitYandex() {
    if (initYandex_) return;
    platform::logInfo("Start initialization ads yandex");
    // Consent is set to not given before statusYandex lets loads begin.
    initYandex_ = Utilities::attempt([] { serviceClients().adsYandex->setConsent(false); });
    statusYandex = initYandex_;
}

int AdsManager::number(std::string_view row) {
    // The priorities are asked for in every frame; parsing only a changed cell logs a bad one just once.
    Number& known = adsManager().numbers_[std::string(row)];
    // A new entry has an empty cell and the value 0, so a missing row yields 0 without parsing.
    if (std::string cell = text(row); cell != known.cell)
        known = {std::move(cell), Utilities::TablesManager::GetInt(TABLE_ADS_GAME, row, COL_PARAMETER)};
    return known.value;
}

std::string AdsManager::text(std::string_view row) {
    return Utilities::TablesManager::GetString(TABLE_ADS_GAME, row, COL_PARAMETER);
}

std::vector<std::string> AdsManager::list(std::string_view row) {
    return Utilities::TablesManager::GetStringTrimArray(TABLE_ADS_GAME, row, COL_PARAMETER, ";");
}

AdsManager& adsManager() {
    return engine::world().service<AdsManager>();
}

} // namespace Tessavon
