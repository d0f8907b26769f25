#pragma once

#include <string>

// These change, in the living world only, what an update of the tables and sheets could change.
namespace support {

/// Sets a value of the sheets' column "Numbers".
void setRemoteNumber(const std::string& key, const std::string& value);
/// Sets a row of the table "ads_game".
void setAdsRow(const std::string& row, const std::string& value);

} // namespace support
