/*
 * The parser gets small sheets as text, and one column of the outcome is compared with the
 * expected rows and log lines. A second test damages a sound sheet thousands of times and asks
 * only that the columns stay equally long.
 */
#include "localization/sheet_parser.h"
#include "support/log_watch.h"
#include "support/mutator.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using Texts = std::vector<std::string>;

Texts rowsOf(const LangDictionary& column) {
    Texts rows;
    for (const KeyDictionary& row : column.key)
        rows.push_back(row.key + "=" + row.text);
    return rows;
}

TEST(SheetParser, ReadsRowsAndJoinsShortOnes) {
    struct Case {
        std::string rows;
        Texts english;
        Texts logged = {};
    };
    // In the third case the row of a has two cells, so the next line is joined to it: its cells
    // become a, the mended text and y. The last case has nothing left to join, so its row is
    // dropped and logged.
    for (const auto& [rows, english, logged] : {
             Case{"a,x,\" one, \"\"two\"\"\nthree \"\r\n", {"a=one, \"two\"\nthree"}},
             Case{" a ,x,1||2,extra\n\n ,x,no key", {"a=1\n2"}},
             Case{"a,cut \nshort,y\nb,x,z", {"a=y", "b=z"}, {"Error a"}},
             Case{"a,x,y\nlast,x", {"a=y"}, {"Error last"}},
         }) {
        const support::LogWatch log;
        const NameDictionary sheet = SheetParser("Sheet", "Key, German ,English\r\n" + rows).finish();
        ASSERT_EQ(sheet.lang.size(), 2);
        EXPECT_EQ(sheet.lang[1].lang, "English");
        EXPECT_EQ(rowsOf(sheet.lang[1]), english) << rows;
        EXPECT_EQ(log.lines(), logged) << rows;
    }
}

TEST(SheetParser, DamagedSheetsGiveColumnsOfEqualLength) {
    const support::LogWatch log;
    const std::string sound =
        "Index,Russian,English\nA.One,\"раз,\nдва\",\"\"\"one\"\"\"\r\nA.Two,два||три,two\n";
    support::Mutator mutator({"\"", "\"\"", ",", "\n", "||", "[quotes]", "\xE2\x80", "\u3000"});
    for (int round = 0; round < 5000; ++round) {
        const NameDictionary sheet = SheetParser("Sheet", mutator.mutate(sound)).finish();
        // Rows are matched across languages by position, so one missing entry would shift the
        // rest.
        for (const LangDictionary& column : sheet.lang)
            ASSERT_EQ(column.key.size(), sheet.lang.front().key.size());
    }
}

} // namespace
} // namespace Tessavon
