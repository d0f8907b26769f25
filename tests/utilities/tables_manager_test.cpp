/*
 * Checks where a table comes from: memory first, then the enciphered file in the data folder, then
 * the table built into the program. UpdateTable changes memory, file and recorded version
 * together, and Reset empties memory so that the next read must go to a file. The cell readers are
 * tested on a table with a single row and column. Log lines show which source was used and which
 * cells could not be read.
 */
#include "utilities/data/save_manager.h"
#include "utilities/data_fixture.h"
#include "utilities/tables/table_cache.h"
#include "utilities/tables/tables_manager.h"

namespace Utilities::TablesManager {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TablesManagerTest : DataTest {
    static void setCell(const std::string& cell, const std::string& table = "table") {
        UpdateTable(table, {.version = 7, .header = {"Index", "column"}, .rows = {{"row", cell}}});
    }

    // The cache file is named by a number in place of the table's name.
    const platform::Path adsCache = data.path() / "table/-3168801.json";
};

TEST(TableNameHash, NeverChanges) {
    // Cache files carry such numbers as names, so a changed hash would leave the files already
    // saved unread.
    EXPECT_EQ(tableNameHash("update_tables"), 2048091499);
    EXPECT_EQ(tableNameHash("localization_tables"), -287470119);
    EXPECT_EQ(tableNameHash(""), 371857150);
}

TEST_F(TablesManagerTest, ABuiltInTableIsCachedAndUpdatedInPlace) {
    const TablePtr table = GetTable("ads_game.csv");
    // The ending .csv is dropped from the name, so both calls give the same table and it is loaded
    // once.
    EXPECT_EQ(GetTable("ads_game"), table);
    EXPECT_EQ(GetInt("ads_game", "Ads_frequency_in_game", "Parameter"), 90);
    EXPECT_EQ(log.take("Loading a table from resorces: ads_game"), 1);
    EXPECT_TRUE(platform::fileExists(adsCache));
    EXPECT_EQ(VersionTables::GetVersion("ads_game"), 1);

    setCell("new", "ads_game");
    // The pointer taken before the update sees the new cell, since the table is changed in place
    // and not replaced.
    EXPECT_EQ(table->GetValue("row", "column"), "new");
    Reset();
    EXPECT_EQ(GetString("ads_game", "row", "column"), "new");
    EXPECT_EQ(log.take("Loading a table from save: ads_game"), 1);

    Json versions;
    SaveManager::LoadJson(versions, {.name = "table_version", .folder = "table", .encrypt = true});
    EXPECT_EQ(versions.dump(), R"({"ads_game":7})");
}

// Else the next start would read the old file as the new version, and never fetch the table again.
TEST_F(TablesManagerTest, AVersionIsRecordedOnlyWithTheFileThatHoldsIt) {
    setCell("old", "ads_game");
    std::filesystem::remove(adsCache);
    // A folder with something in it now stands at the file's path, so the write must fail. Memory
    // still takes the new cell, while the version stays at 7.
    std::filesystem::create_directories(adsCache / "in the way");
    UpdateTable("ads_game", {.version = 8, .header = {"Index", "column"}, .rows = {{"row", "new"}}});
    EXPECT_EQ(log.take(adsCache.string()), 1);
    EXPECT_EQ(VersionTables::GetVersion("ads_game"), 7);
    EXPECT_EQ(GetString("ads_game", "row", "column"), "new");
    std::filesystem::create_directories(data.path() / "blocked.csv/in the way");
    EXPECT_FALSE(SaveManager::SaveCSV("a,b", {.name = "blocked"}));
    EXPECT_EQ(log.take((data.path() / "blocked.csv").string()), 1);
}

TEST_F(TablesManagerTest, ADamagedCacheGivesWayToTheBuiltInTable) {
    // Wrong kinds of JSON, then a row with fewer cells than the header.
    for (const auto* json : {"null", "[]", R"({"version":1,"header":["Index"],"rows":[[]]})"}) {
        SaveManager::SaveJson(Json::parse(json),
                              {.name = adsCache.stem(), .folder = "table", .encrypt = true});
        // Without this the table in memory would answer and the damaged file would never be read.
        Reset();
        EXPECT_TRUE(HasKey("ads_game", "Ads_google")) << json;
    }
    EXPECT_THAT(GetKeys("nowhere"), IsEmpty());
}

TEST_F(TablesManagerTest, LoadsInTheBackgroundFromEitherSource) {
    const auto progress = std::make_shared<LoadingTask>();
    std::vector<int> versions;
    const auto load = [&] {
        return GetAsyncTable("ads_game", progress,
                             [&](const CSVTable& table) { versions.push_back(table.version); });
    };
    complete(load());
    EXPECT_EQ(progress->Progress, 1);
    // Unlike GetTable, the background load of a built-in table leaves no cache file.
    EXPECT_FALSE(platform::fileExists(adsCache));

    setCell("new", "ads_game");
    // The table is in memory after the update, so the routine ends in 0 frames and still calls
    // back.
    EXPECT_EQ(finish(load()), 0);
    Reset();
    complete(load());
    EXPECT_THAT(versions, ElementsAre(1, 7, 7));
}

TEST_F(TablesManagerTest, ReadsNumbersAndLogsWhatIsNone) {
    struct Case {
        std::string cell;
        int whole;
        float real;
        int errors;
    };
    // The error count covers both reads of a cell. An empty cell is a silent 0; "1,5" fails only
    // as a whole number, because a comma may mark decimals; 3000000000 is too large for an int;
    // text after the digits spoils both reads.
    for (const auto& [cell, whole, real, errors] :
         {Case{"", 0, 0, 0}, Case{"+12", 12, 12, 0}, Case{"1,5", 0, 1.5F, 1}, Case{"-2.5e1", 0, -25, 1},
          Case{"3000000000", 0, 3e9F, 1}, Case{"12 cards", 0, 0, 2}, Case{"nan", 0, 0, 2}}) {
        setCell(cell);
        EXPECT_EQ(GetInt("table", "row", "column"), whole) << cell;
        EXPECT_EQ(GetFloat("table", "row", "column"), real) << cell;
        EXPECT_EQ(log.take("Table table, row row: "), errors) << cell;
    }
}

TEST_F(TablesManagerTest, ReadsArrays) {
    setCell("a; b ;");
    // A separator at the end adds an empty last piece, and spaces stay unless the trimming variant
    // is used.
    EXPECT_THAT(GetStringArray("table", "row", "column", ";"), ElementsAre("a", " b ", ""));
    EXPECT_THAT(GetStringTrimArray("table", "row", "column", ";"), ElementsAre("a", "b", ""));
    EXPECT_THAT(GetStringArray("table", "other", "column", ";"), IsEmpty());
    setCell("1.9;-2,5");
    // Fractions are cut toward zero here, 1.9 to 1 and -2.5 to -2, whereas GetInt refuses them.
    EXPECT_THAT(GetIntArray("table", "row", "column", ";"), ElementsAre(1, -2));
    EXPECT_THAT(GetFloatArray("table", "row", "column", ";"), ElementsAre(1.9F, -2.5F));
    setCell("1;2.0e30");
    // One number out of range empties the whole array; the valid 1 is not kept.
    EXPECT_THAT(GetIntArray("table", "row", "column", ";"), IsEmpty());
    EXPECT_EQ(log.take("Error GetIntArray "), 1);
}

} // namespace
} // namespace Utilities::TablesManager
