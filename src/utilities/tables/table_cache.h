#pragma once

#include "utilities/loading_task.h"
#include "utilities/tables/csv_table.h"

#include <cstdint>
#include <memory>

// Where tables come from: the enciphered cache in the data folder, or else the built-in folder "tables".
namespace Utilities {

/// Names a table's cache file. Those files outlive the app's versions, so it must never change.
std::int32_t tableNameHash(std::string_view tableName);

/// A built-in table is also written to the cache. With neither source usable, the table is empty.
CSVTable loadTable(const std::string& tableName);
/// As `loadTable`, reading and parsing in the background; it writes nothing.
engine::Routine LoadAsyncCsvTable(std::shared_ptr<CSVTable> table, std::string tableName,
                                  LoadingTaskPtr loadingTask);
/// Parses `text` on another thread. The result is empty, and the reason logged, if it does not parse.
engine::Task<CSVTable> parseInBackground(std::string text, LoadingTaskPtr progress = {});

/// Writes the table to the cache and records its version. If the file cannot be written, the version stays as
/// it was, so that the cache never claims a table that it does not hold; that gives false.
bool SaveTable(const CSVTable& table, const std::string& tableName);
void removeCachedTable(std::string_view tableName);

/// Which version of each table the cache holds. Every change is written at once.
namespace VersionTables {

inline constexpr std::string_view TABLE_VERSION = "table_version"; ///< The name of the file.

/// 0 for a table that is not recorded.
int GetVersion(const std::string& tableName);
void SetVersion(const std::string& tableName, int version);
void Reset();

} // namespace VersionTables
} // namespace Utilities
