/*
 * Keeps the loaded tables in one map and reads typed values out of their cells. The getters go
 * through GetTable, which loads a table the first time it is asked for, and the array getters and
 * number getters then pass the cell's text to readParts or readNumber, where parse errors are
 * caught. UpdateTable changes a table inside its shared object instead of replacing the object, so
 * pointers handed out earlier stay current until Reset empties the map.
 */
#include "utilities/tables/tables_manager.h"

#include "engine/world.h"
#include "utilities/attempt.h"
#include "utilities/tables/table_cache.h"
#include "utilities/text.h"

#include <fmt/format.h>

#include <limits>

namespace Utilities::TablesManager {
namespace {

struct Store {
    std::map<std::string, TablePtr> tables;
};

std::map<std::string, TablePtr>& tables() {
    return engine::world().service<Store>().tables;
}

// GetTable and GetAsyncTable look tables up by this form of the name, whereas AddTable and
// UpdateTable use the name they are given as the key.
std::string normalised(std::string_view tableName) {
    return replaceAll(tableName, ".csv", "");
}

// Affects every comma in the cell, so a list of numbers needs another delimiter: "1;2,5" becomes
// "1;2.5" and splits at ";".
std::string withDecimalPoints(std::string_view cell) {
    return replaceAll(cell, ",", ".");
}

// Cuts toward zero: "2.9" gives 2 and "-2.9" gives -2. As a float, the largest int rounds up to
// 2147483648, hence ">=": casting a float of that size to int would be undefined.
int parseTruncated(std::string_view text) {
    const float number = parseFloat(text);
    if (std::abs(number) >= static_cast<float>(std::numeric_limits<int>::max()))
        throw std::invalid_argument(fmt::format("\"{}\" is too large for an integer", text));
    return static_cast<int>(number);
}

template <class Number>
Number readNumber(std::string_view cell, Number (*parse)(std::string_view), std::string_view tableName,
                  std::string_view rowName) {
    // Stays 0 if parse throws, because the assignment is then never reached.
    Number number = 0;
    if (!cell.empty())
        attempt([&] { number = parse(cell); }, fmt::format("Table {}, row {}: ", tableName, rowName));
    return number;
}

// Parts that were read before a failure are dropped with the rest, so a caller gets the complete
// list or none. In a list of numbers an empty part, as in "1;;2", counts as a failure. The parts
// are views into the cell, which the callers hold in a local variable.
template <class Item, class Parse>
std::vector<Item> readParts(std::string_view cell, std::string_view delimiter, Parse parse,
                            std::string_view errorPrefix) {
    std::vector<Item> items;
    const auto readAll = [&] {
        for (const std::string_view part : split(cell, delimiter))
            items.emplace_back(parse(part));
    };
    return !cell.empty() && attempt(readAll, errorPrefix) ? items : std::vector<Item>();
}

} // namespace

TablePtr GetTable(std::string_view tableName) {
    const std::string name = normalised(tableName);
    // A table that came out empty is stored too, so a failed load is not repeated on each access.
    if (!tables().contains(name)) AddTable(name, loadTable(name));
    return tables().at(name);
}

engine::Routine GetAsyncTable(std::string tableName, LoadingTaskPtr progress,
                              std::function<void(const CSVTable&)> action) {
    const std::string name = normalised(tableName);
    if (!tables().contains(name)) {
        const auto table = std::make_shared<CSVTable>();
        co_await LoadAsyncCsvTable(table, name, progress);
        tables()[name] = table;
    }
    const TablePtr table = tables().at(name);
    // Both paths end at 1, including the one where the table was already loaded and nothing
    // reported progress.
    if (progress) progress->Progress = 1;
    if (action) action(*table);
}

void UpdateTable(const std::string& tableName, const CSVTable& table) {
    // Makes sure that there is an entry, without loading the old content. If SaveTable then fails,
    // memory has the new table but the recorded version is unchanged.
    AddTable(tableName, {});
    tables().at(tableName)->SetText(table);
    SaveTable(table, tableName);
}

void AddTable(const std::string& tableName, CSVTable table) {
    tables().try_emplace(tableName, std::make_shared<CSVTable>(std::move(table)));
}

void Reset() {
    // Whoever still holds a TablePtr keeps that table, but later updates go to a new object.
    tables().clear();
}

std::string GetString(std::string_view tableName, std::string_view rowName, std::string_view columnName,
                      std::string_view defaultValue) {
    return GetTable(tableName)->GetValue(rowName, columnName, defaultValue);
}

int GetInt(std::string_view tableName, std::string_view rowName, std::string_view columnName) {
    return readNumber(GetString(tableName, rowName, columnName), parseInt, tableName, rowName);
}

float GetFloat(std::string_view tableName, std::string_view rowName, std::string_view columnName) {
    const std::string cell = withDecimalPoints(GetString(tableName, rowName, columnName));
    return readNumber(cell, parseFloat, tableName, rowName);
}

std::vector<std::string> GetStringArray(std::string_view tableName, std::string_view rowName,
                                        std::string_view columnName, std::string_view delimiter) {
    const std::string cell = GetString(tableName, rowName, columnName);
    return readParts<std::string>(cell, delimiter, std::identity(), "Error GetStringArray ");
}

std::vector<std::string> GetStringTrimArray(std::string_view tableName, std::string_view rowName,
                                            std::string_view columnName, std::string_view delimiter) {
    const std::string cell = GetString(tableName, rowName, columnName);
    return readParts<std::string>(cell, delimiter, trim, "Error GetStringTrimArray ");
}

std::vector<int> GetIntArray(std::string_view tableName, std::string_view rowName,
                             std::string_view columnName, std::string_view delimiter) {
    const std::string cell = withDecimalPoints(GetString(tableName, rowName, columnName));
    // One point anywhere sends all parts through float. Lists without one keep parseInt, which is
    // exact even for 16777217, a value that a float cannot hold.
    const bool hasFractions = cell.find('.') != std::string::npos;
    return readParts<int>(cell, delimiter, hasFractions ? parseTruncated : parseInt, "Error GetIntArray ");
}

std::vector<float> GetFloatArray(std::string_view tableName, std::string_view rowName,
                                 std::string_view columnName, std::string_view delimiter) {
    const std::string cell = withDecimalPoints(GetString(tableName, rowName, columnName));
    return readParts<float>(cell, delimiter, parseFloat, "Error GetFloatArray ");
}

std::vector<std::string> GetKeys(std::string_view tableName) {
    return GetTable(tableName)->GetKeys();
}

bool HasKey(std::string_view tableName, std::string_view key) {
    return GetTable(tableName)->HasKey(key);
}

} // namespace Utilities::TablesManager
