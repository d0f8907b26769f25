#pragma once

#include <string>
#include <string_view>

/// A few values by key, kept in `preferences.json` in the data folder. Each call goes to the file, so
/// this is no store for what a frame needs. A damaged file is logged and reads as empty; a value of the
/// other type reads as missing.
namespace platform::preferences {

bool has(std::string_view key);
std::string getString(std::string_view key, std::string_view fallback = "");
int getInt(std::string_view key, int fallback = 0);

/// A failed write is logged and gives false.
bool setString(std::string_view key, std::string_view value);
bool setInt(std::string_view key, int value);

} // namespace platform::preferences
