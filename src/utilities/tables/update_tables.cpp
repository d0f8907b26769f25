/*
 * Brings the cached tables up to date with the server, one after another. A pass first clears the
 * cache if the app version changed, then updates the list table itself, and only then the tables
 * whose listed version differs from the recorded one. Each download is checked by its first
 * characters, compared by version, parsed in the background and handed to
 * TablesManager::UpdateTable. A step that fails ends the work on that table, and the pass goes on
 * with the next.
 */
#include "utilities/tables/update_tables.h"

#include "platform/preferences.h"
#include "platform/version.h"
#include "utilities/data/string_utils.h"
#include "utilities/download.h"
#include "utilities/tables/constant.h"
#include "utilities/tables/table_cache.h"
#include "utilities/tables/tables_manager.h"
#include "utilities/text.h"

#include <fmt/format.h>

namespace Utilities {
namespace {

// The first cell must fit into this many characters. A longer one is cut, and digits of its
// version may be lost with it.
constexpr int checkedLength = 16;

// Any difference counts, a lower number too. 0 is always new, so a table without a version is
// taken every time.
bool isNewVersion(const std::string& tableName, int version) {
    return version == 0 || version != VersionTables::GetVersion(tableName);
}

std::string errorPrefix(std::string_view tableName) {
    return fmt::format("Table {} is not updated: ", tableName);
}

bool offersNewVersion(const std::string& tableName, std::string_view text) {
    bool isNew = false;
    attempt([&] { isNew = isNewVersion(tableName, UpdateTables::CheckVersion(text, checkedLength)); },
            errorPrefix(tableName));
    return isNew;
}

} // namespace

void UpdateTables::InitTableUpdate(const CSVTable& updateTables) {
    tables_.clear();
    for (const std::string& name : updateTables.GetKeys()) {
        if (listed(name)) continue;
        const auto cell = [&](std::string_view column) { return updateTables.GetValue(name, column); };
        const auto addRow = [&] {
            // The version is parsed before the row is added, so a bad one leaves no half-filled
            // entry.
            const int version = cell(COL_VERSION).empty() ? 0 : parseInt(cell(COL_VERSION));
            tables_.push_back({name, cell(COL_URL), cell(COL_TABLE_ID), cell(COL_SHEET_ID), version});
        };
        attempt(addRow, errorPrefix(name));
    }
}

void UpdateTables::readList() {
    InitTableUpdate(*TablesManager::GetTable(TABLE_UPDATE_TABLE));
}

// The pointer leads into tables_ and is valid only until the list is next rebuilt.
const UpdateTables::Table* UpdateTables::listed(std::string_view name) const {
    const auto found = std::ranges::find(tables_, name, &Table::Name);
    return found == tables_.end() ? nullptr : &*found;
}

bool UpdateTables::CheckUpdateGame() {
    // On a first start the default "0.0.0" stands in for the stored version, so the cache is
    // normally cleared then as well.
    if (platform::preferences::getString(GAME_VERSION, "0.0.0") == platform::appVersion()) return false;
    readList();
    for (const Table& table : tables_)
        attempt([&] { removeCachedTable(table.Name); });
    TablesManager::Reset();
    VersionTables::Reset();
    // Written last: if the app stops before this, the next pass clears the cache again.
    platform::preferences::setString(GAME_VERSION, platform::appVersion());
    return true;
}

engine::Routine UpdateTables::UpdateTable() {
    CheckUpdateGame();
    readList();
    // The list comes first because the addresses and versions of the other tables are taken from
    // it. It is requested without a look at its listed version, since an old list cannot know of a
    // newer one; the downloaded text decides.
    co_await UpdateTable(std::string(TABLE_UPDATE_TABLE), [this] { readList(); });
    // A copy, because tables_ may be rebuilt while the loop waits for a download.
    const std::vector<Table> tables = tables_;
    for (const Table& table : tables)
        if (table.Name != TABLE_UPDATE_TABLE && isNewVersion(table.Name, table.Version))
            co_await UpdateTable(table.Name, nullptr);
}

engine::Routine UpdateTables::UpdateTable(std::string key, std::function<void()> action) {
    const Table* table = listed(key);
    if (!table || table->Url.empty()) co_return;
    std::string text;
    // DownloadTable takes the row by value. From here on the pointer must not be used, as the wait
    // and the action can both rebuild the list. If the download fails, the text stays empty.
    co_await DownloadTable(*table, [&](const std::string& downloaded) { text = downloaded; });
    co_await engine::nextFrame();
    if (text.empty() || !offersNewVersion(key, text)) co_return;

    const auto parsing = parseInBackground(std::move(text));
    co_await LoadingData::Await(parsing);
    if (parsing.result().header.empty()) co_return;
    TablesManager::UpdateTable(key, parsing.result());
    if (action) action();
    platform::logInfo(fmt::format("Update of table \"{}\" completed", key));
}

engine::Routine UpdateTables::DownloadTable(Table table, std::function<void(const std::string&)> action) {
    std::string url;
    const auto fillInAddress = [&] { url = formatComposite(table.Url, {table.TableId, table.SheetId}); };
    if (!attempt(fillInAddress, errorPrefix(table.Name))) co_return;
    platform::HttpResponse response;
    co_await download(url, limits_, response);
    if (response.failed()) co_return platform::logInfo(response.error);

    const engine::Task decoding(
        [bytes = std::move(response.body)] { return StringUtils::ToStringAsync(bytes); });
    co_await LoadingData::Await(decoding);
    // A request can succeed and still deliver something other than a table, such as a web page.
    if (!CheckDownload(decoding.result(), checkedLength))
        co_return platform::logInfo("No access to server: " + table.Name);
    if (action) action(decoding.result());
    platform::logInfo("Sync was successful: " + table.Name);
}

bool UpdateTables::CheckDownload(std::string_view text, int lengthText) {
    return GetOneIndex(text, lengthText).front() == Constant::ONE_KEY_TABLE;
}

int UpdateTables::CheckVersion(std::string_view text, int lengthText) {
    const auto parts = GetOneIndex(text, lengthText);
    return parts.size() > 1 && parts.front() == Constant::ONE_KEY_TABLE ? parseInt(parts[1]) : 0;
}

// With K for the value of ONE_KEY_TABLE, "K#12,Name" gives the parts "K" and "12", from which
// CheckVersion reads 12. There is at least one part, even for an empty text, so callers may use
// front().
std::vector<std::string> UpdateTables::GetOneIndex(std::string_view text, int lengthText) {
    const auto cells = split(firstCharacters(text, lengthText), Constant::STRINGS_DELIMITER);
    return splitTrimmed(cells.front(), Constant::VERSION_DELIMITER);
}

} // namespace Utilities
