#pragma once

#include "utilities/loading_task.h"
#include "utilities/tables/csv_table.h"

#include <memory>

/// The values of the named CSV tables. A table is loaded on first use and kept until `Reset`; one that
/// cannot be loaded is empty. Main thread only.
namespace Utilities::TablesManager {

using TablePtr = std::shared_ptr<CSVTable>;

/// ".csv" in the name is ignored. Never null, and the same object through later updates.
TablePtr GetTable(std::string_view tableName);
/// Loads in the background. For a table that is loaded, `action` runs without a wait.
engine::Routine GetAsyncTable(std::string tableName, LoadingTaskPtr progress = {},
                              std::function<void(const CSVTable&)> action = {});

/// Replaces the table's content, in memory and in the cache.
void UpdateTable(const std::string& tableName, const CSVTable& table);
/// Does nothing if a table of that name is loaded.
void AddTable(const std::string& tableName, CSVTable table);
void Reset();

std::string GetString(std::string_view tableName, std::string_view rowName, std::string_view columnName,
                      std::string_view defaultValue = "");

/// 0 for a missing or empty cell; 0 and a logged error for one that is not a number.
int GetInt(std::string_view tableName, std::string_view rowName, std::string_view columnName);
/// As `GetInt`. Both "." and "," serve as the decimal point.
float GetFloat(std::string_view tableName, std::string_view rowName, std::string_view columnName);

/// The parts of a cell, empty ones included. A missing or empty cell has none.
std::vector<std::string> GetStringArray(std::string_view tableName, std::string_view rowName,
                                        std::string_view columnName, std::string_view delimiter);
std::vector<std::string> GetStringTrimArray(std::string_view tableName, std::string_view rowName,
                                            std::string_view columnName, std::string_view delimiter);
/// Fractions are cut off. A part that is not a number is logged and empties the result.
std::vector<int> GetIntArray(std::string_view tableName, std::string_view rowName,
                             std::string_view columnName, std::string_view delimiter);
std::vector<float> GetFloatArray(std::string_view tableName, std::string_view rowName,
                                 std::string_view columnName, std::string_view delimiter);

std::vector<std::string> GetKeys(std::string_view tableName);
bool HasKey(std::string_view tableName, std::string_view key);

} // namespace Utilities::TablesManager
