/*
 * Pins down how CSVTable cuts text into a header and rows and how its lookups read them. Most
 * tests compare short texts with the exact cells expected; the last one feeds in damaged texts,
 * which must either parse consistently or leave the table empty.
 */
#include "support/mutator.h"
#include "utilities/tables/csv_table.h"

#include <gmock/gmock.h>

namespace Utilities {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<CSVTable::Row>;

CSVTable parse(std::string_view text) {
    CSVTable table;
    table.SetText(text);
    return table;
}

TEST(CsvTable, CutsCellsAndRows) {
    // A quote inside a cell shields commas and line breaks up to its partner, and both are
    // dropped; without a partner it stays as text. Rows with only blank cells vanish, but "e,"
    // keeps its empty second cell.
    const std::vector<std::pair<std::string, Rows>> cases = {
        {R"(a,"b,c",d)", {{"a", "b,c", "d"}}},
        {"a,\"b\r\nc\",d\r\ne,\r\n", {{"a", "b\r\nc", "d"}, {"e", ""}}},
        {R"(a,"say ""hi""","","""")", {{"a", R"(say "hi")", "\"", "\"\""}}},
        {"a,5\" wide,b\nc,6\" wide", {{"a", "5 wide,b\nc,6 wide"}}},
        {"a,lone\",b", {{"a", "lone\"", "b"}}},
        {"a||b,[comma][quotes]", {{"a\nb", ",\""}}},
        {"\u00A0a\t,\u3000\uFEFFb ", {{"a", "\uFEFFb"}}},
        {" , ,,\n\n  // note\na", {{"a"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(parse("Index\n" + text).rows, rows) << text;
}

TEST(CsvTable, TheHeaderMayCarryAVersion) {
    CSVTable table = parse("// first\n,,\n Index # 12 # x,English\nkey,text");
    EXPECT_EQ(table.GetVersion(), 12);
    EXPECT_THAT(table.header, ElementsAre("Index", "English"));
    EXPECT_EQ(parse("Index,English").GetVersion(), 0);

    // A refused text also discards the table parsed before, so the old key now yields the default.
    EXPECT_THROW(table.SetText("Index#twelve,English\nkey,text"), std::invalid_argument);
    EXPECT_THAT(table.header, IsEmpty());
    EXPECT_EQ(table.GetValue("key", "English", "default"), "default");
}

TEST(CsvTable, LookupsTakeTheFirstRowAndGetAllTheLast) {
    // An empty cell counts as a value, so x/B gives "" and not the default, while the row "short"
    // has no such cell and does give it. "beyond" lies under no column and is missing from GetAll.
    const CSVTable table = parse("Index,A,B\nx,1,\nshort,2\nx,3,4,beyond");
    EXPECT_EQ(table.GetValue("x", "A"), "1");
    EXPECT_EQ(table.GetValue("x", "B", "default"), "");
    EXPECT_EQ(table.GetValue("short", "B", "default"), "default");
    EXPECT_EQ(table.GetValue("X", "A", "default"), "default");
    EXPECT_THAT(table.GetKeys(), ElementsAre("x", "short", "x"));
    EXPECT_EQ(table.GetAll().at("x"), (CSVTable::CellsByColumn{{"Index", "x"}, {"A", "3"}, {"B", "4"}}));
}

TEST(CsvTable, DamagedTextsParseOrAreRefusedWhole) {
    const std::string sound = "Index#3,A,Б\n// note\none,\"x,\ny\",\"\"\"q\"\"\"\r\n,,\ntwo,1;2,森||林\n";
    support::Mutator mutator({"\"", "\"\"", ",", "\n", "#", "#99999999999", "//", "[comma]", "\xE2\x80"});
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        CSVTable table;
        try {
            table.SetText(mutator.mutate(sound));
        } catch (const std::invalid_argument&) {
            ++refused;
            ASSERT_TRUE(table.header.empty() && table.rows.empty());
        }
        // The first column holds the key, so looking a key up there must return the key itself,
        // even if rows repeat it.
        for (const auto& [key, cells] : table.GetAll())
            ASSERT_EQ(table.GetValue(key, table.header.front()), key);
    }
    // Guards against a run in which no text was refused and the check in the catch block never
    // ran.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace Utilities
