/*
 * Loads a table from its cache file or, failing that, from the built-in folder, and records the
 * versions of the cached tables. A table's file is named by the hash of the table's name; the
 * versions share one further file, read when RecordedVersions is built and rewritten on each
 * change. loadTable stores what it parsed through SaveTable, which records the version as well,
 * while LoadAsyncCsvTable only fills the caller's table.
 */
#include "utilities/tables/table_cache.h"

#include "engine/world.h"
#include "utilities/data/save_manager.h"
#include "utilities/tables/constant.h"

namespace Utilities {

void to_json(Json& json, const CSVTable& table) {
    json = {{"version", table.version}, {"header", table.header}, {"rows", table.rows}};
}

// All three fields must be present, or at() throws. A null header or null rows are accepted and
// leave that member as it was.
void from_json(const Json& json, CSVTable& table) {
    json.at("version").get_to(table.version);
    if (!json.at("header").is_null()) json.at("header").get_to(table.header);
    if (!json.at("rows").is_null()) json.at("rows").get_to(table.rows);
    if (std::ranges::any_of(table.rows, &CSVTable::Row::empty))
        throw std::invalid_argument("A cached table has a row without a key");
}

namespace {

constexpr std::string_view builtInFolder = "tables";

SaveManager::Place inCache(std::string_view fileName) {
    return {.name = std::string(fileName), .folder = std::string(Constant::FOLDER_JSON), .encrypt = true};
}

SaveManager::Place placeOf(std::string_view tableName) {
    return inCache(std::to_string(tableNameHash(tableName)));
}

using VersionMap = std::map<std::string, int>;

struct RecordedVersions {
    VersionMap versions;

    RecordedVersions() { SaveManager::LoadJson(versions, inCache(VersionTables::TABLE_VERSION)); }
};

VersionMap& versions() {
    return engine::world().service<RecordedVersions>().versions;
}

void saveVersions() {
    SaveManager::SaveJson(versions(), inCache(VersionTables::TABLE_VERSION));
}

} // namespace

// UTF-16 units at even positions go into the first half and those at odd positions into the
// second, up to the first zero unit. Each step multiplies by 33 and XORs the unit, and the
// unsigned arithmetic wraps on overflow. For "a" the first half becomes (5381 * 33) ^ 97 = 177604
// while the second stays 5381. The result is signed, so a file name can begin with a minus.
std::int32_t tableNameHash(std::string_view tableName) {
    constexpr std::uint32_t seed = 5381;
    constexpr std::uint32_t oddWeight = 1566083941;
    std::array halves = {seed, seed};
    const std::u16string units = platform::toUtf16(tableName);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& half = halves.at(i % 2);
        half = ((half << 5) + half) ^ units[i];
    }
    return static_cast<std::int32_t>(halves[0] + halves[1] * oddWeight);
}

CSVTable loadTable(const std::string& tableName) {
    CSVTable table;
    if (SaveManager::LoadJson(table, placeOf(tableName))) {
        platform::logInfo("Loading a table from save: " + tableName);
        return table;
    }
    std::string text;
    if (SaveManager::LoadJsonAsset(text, tableName, builtInFolder) &&
        attempt([&] { table.SetText(text); }, "Table " + tableName + ": ")) {
        SaveTable(table, tableName);
        platform::logInfo("Loading a table from resorces: " + tableName);
    }
    return table;
}

// The parameters are taken by value because the coroutine keeps using them after its waits. The
// table is filled in place, so whoever shares the pointer sees the content once the routine ends.
engine::Routine LoadAsyncCsvTable(std::shared_ptr<CSVTable> table, std::string tableName,
                                  LoadingTaskPtr loadingTask) {
    std::optional<CSVTable> cached;
    co_await SaveManager::LoadAsyncJson<CSVTable>(placeOf(tableName), loadingTask,
                                                  [&](auto loaded) { cached = std::move(loaded); });
    if (cached) co_return table->SetText(*cached);

    std::string text;
    co_await SaveManager::LoadAsyncJsonAsset<std::string>(
        tableName, std::string(builtInFolder), nullptr,
        [&](const auto& loaded) { text = loaded.value_or(""); });
    co_await engine::nextFrame();
    const auto parsing = parseInBackground(std::move(text), loadingTask);
    co_await LoadingData::Await(parsing, loadingTask);
    table->SetText(parsing.result());
}

engine::Task<CSVTable> parseInBackground(std::string text, LoadingTaskPtr progress) {
    // The task owns its text and progress, so neither depends on the caller's variables while the
    // other thread parses.
    return engine::Task([text = std::move(text), progress = std::move(progress)] {
        CSVTable table;
        attempt([&] { table.SetText(text, progress.get()); }, "A table does not parse: ");
        return table;
    });
}

bool SaveTable(const CSVTable& table, const std::string& tableName) {
    if (!SaveManager::SaveJson(table, placeOf(tableName))) return false;
    VersionTables::SetVersion(tableName, table.version);
    return true;
}

// Only the file goes; the recorded version stays. CheckUpdateGame therefore also calls
// VersionTables::Reset, or isNewVersion could take a deleted table for a current one.
void removeCachedTable(std::string_view tableName) {
    SaveManager::RemoveSave(placeOf(tableName));
}

int VersionTables::GetVersion(const std::string& tableName) {
    // Uses find, as operator[] would add an entry for a table that was merely asked about.
    const auto found = versions().find(tableName);
    return found == versions().end() ? 0 : found->second;
}

void VersionTables::SetVersion(const std::string& tableName, int version) {
    versions()[tableName] = version;
    saveVersions();
}

void VersionTables::Reset() {
    versions().clear();
    saveVersions();
}

} // namespace Utilities
