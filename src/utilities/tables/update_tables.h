#pragma once

#include "platform/http.h"
#include "utilities/singleton.h"
#include "utilities/tables/csv_table.h"

namespace Utilities {

/// Keeps the tables in step with their copies on a server, in one pass each time it is enabled. The table
/// "update_tables" lists them. Whatever fails is logged and leaves that table as it was.
class UpdateTables final : public SingletonCross<UpdateTables> {
public:
    static constexpr std::string_view TABLE_UPDATE_TABLE = "update_tables";
    static constexpr std::string_view COL_URL = "Url";
    static constexpr std::string_view COL_TABLE_ID = "Table_id";
    static constexpr std::string_view COL_SHEET_ID = "Sheet_id";
    static constexpr std::string_view COL_VERSION = "Version";
    /// The preference that names the app version to which the cache belongs.
    static constexpr std::string_view GAME_VERSION = "game_version";

    struct Table {
        std::string Name;
        /// With "{0}" for `TableId` and "{1}" for `SheetId`. If empty, nothing is requested.
        std::string Url;
        std::string TableId;
        std::string SheetId;
        int Version = 0; ///< What the server offers; 0 has the table downloaded on every pass.
    };

    explicit UpdateTables(platform::HttpLimits limits = {}) : limits_(limits) {}

    bool updating() const { return pass_.running(); }

    /// Takes the list from `updateTables`. Of a repeated key the first row counts; a row whose version is
    /// not an integer is logged and left out.
    void InitTableUpdate(const CSVTable& updateTables);
    /// Throws the cache away if another version of the app wrote it, and tells whether it did.
    bool CheckUpdateGame();

    /// The whole pass.
    engine::Routine UpdateTable();
    /// Downloads one listed table. If its version is new, replaces the table and runs `action`.
    engine::Routine UpdateTable(std::string key, std::function<void()> action);
    /// `action` gets the text if it begins like a table.
    engine::Routine DownloadTable(Table table, std::function<void(const std::string&)> action);

    /// These look only at the first `lengthText` characters.
    static bool CheckDownload(std::string_view text, int lengthText);
    /// 0 if the text names no version. Throws std::invalid_argument if it is not an integer.
    static int CheckVersion(std::string_view text, int lengthText);
    /// The first cell, cut at "#".
    static std::vector<std::string> GetOneIndex(std::string_view text, int lengthText);

private:
    void onEnable() override { pass_ = start(UpdateTable()); }
    void onDisable() override { stopRoutines(); }

    void readList();
    const Table* listed(std::string_view name) const;

    std::vector<Table> tables_;
    platform::HttpLimits limits_;
    engine::RoutineHandle pass_;
};

} // namespace Utilities
