/*
 * Overwrites loaded texts and table rows in memory, so a test can act as if an update had brought
 * other values.
 */
#include "support/remote_settings.h"

#include "localization/localization_manager.h"
#include "localization/text_store.h"
#include "services/ads/ads_manager.h"
#include "utilities/tables/tables_manager.h"

namespace support {

void setRemoteNumber(const std::string& key, const std::string& value) {
    // The first lookup loads the column.
    Tessavon::LocalizationManager::NumberString(key);
    Tessavon::LocalizationManager::textStore().Dictionary["Numbers"][key] = value;
}

void setAdsRow(const std::string& row, const std::string& value) {
    auto& rows = Utilities::TablesManager::GetTable(Tessavon::AdsManager::TABLE_ADS_GAME)->rows;
    // Goes in front, ahead of any row of the same name.
    rows.insert(rows.begin(), {row, value});
}

} // namespace support
