// What every shipped sheet must keep to.

#include "engine/world.h"
#include "localization/langs.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "localization/text_store.h"
#include "platform/files.h"
#include "platform/media/text_layout.h"
#include "support/files.h"
#include "utilities/data/text_assets.h"
#include "utilities/tables/csv_text.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace Tessavon {
namespace {

using Row = std::vector<std::string>;

/// The rows, as wide as they were written, of all sheets of texts.
std::vector<Row> shippedRows() {
    // The header must name the languages in the order of the program's own list.
    Row textHeader = {"Index"};
    textHeader.insert(textHeader.end(), languageNames.begin(), languageNames.end());
    std::vector<Row> rows;
    for (const std::string& name : Utilities::listTextAssets(LocalizationManager::builtInFolder)) {
        // The sheet of numbers has a column of its own instead of one for each language.
        if (name == numbersColumn) continue;
        const auto lines =
            Utilities::csv::markedLines(Utilities::readTextAsset(LocalizationManager::builtInFolder, name));
        EXPECT_EQ(Utilities::csv::cells(lines.at(0)), textHeader) << name;
        // The header is left out. Rows are not padded, so a test can still see a missing or
        // surplus cell.
        std::transform(lines.begin() + 1, lines.end(), std::back_inserter(rows), Utilities::csv::cells);
    }
    return rows;
}

// Only the first group of each match is kept. As a set, the result ignores order and repetition,
// so a translation may move its arguments.
std::set<std::string> matchesIn(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

/// The string literals of the program that look like keys.
std::set<std::string> dottedLiterals() {
    // Both parts must begin with a capital: "Common.Back" is found, "common.back" is not. The
    // quotes are matched but not kept.
    const std::regex dotted(R"re("([A-Z]\w*\.[A-Z][\w.]*)")re");
    std::set<std::string> literals;
    for (const auto& file : std::filesystem::recursive_directory_iterator(support::fixture("../src")))
        if (file.is_regular_file()) literals.merge(matchesIn(platform::readFileOrThrow(file), dotted));
    return literals;
}

int missingGlyphs(const std::string& text) {
    platform::TextBlock block;
    block.text = text;
    return platform::TextLayout(block).missingGlyphs();
}

TEST(ShippedSheets, EveryKeyHasOneTextWithTheSameArgumentsInEachLanguage) {
    const std::regex argument(R"((\{\d+\}))");
    std::set<std::string> keys;
    for (const Row& row : shippedRows()) {
        SCOPED_TRACE(row[0]);
        // Keys are gathered over all sheets, so the same key in two different sheets fails too.
        EXPECT_TRUE(keys.insert(row[0]).second) << "the key is repeated";
        // An unquoted comma splits a cell in two and makes the row one cell too wide.
        EXPECT_EQ(row.size(), 1 + languageNames.size()) << "a cell with a comma needs quotes";
        for (std::size_t column = 1; column < row.size(); ++column) {
            EXPECT_NE(row[column], "");
            // The first language is the measure: if it has {0} and {1}, each other text must have
            // both and no third.
            EXPECT_EQ(matchesIn(row[column], argument), matchesIn(row[1], argument)) << row[column];
        }
    }
}

TEST(ShippedSheets, HaveEveryKeyThatTheProgramNames) {
    const std::vector<Row> rows = shippedRows();
    for (const std::string& literal : dottedLiterals()) {
        const auto anyKeyStartsWith = [&](const std::string& start) {
            return std::ranges::any_of(rows, [&](const Row& row) { return row[0].starts_with(start); });
        };
        // A literal may be the start of keys to which the program adds a number.
        const bool isOfASheet = anyKeyStartsWith(literal.substr(0, literal.find('.') + 1));
        // For "Common.Back" the start is "Common.". A literal whose start no key shares is taken
        // for something else and passes.
        EXPECT_TRUE(!isOfASheet || anyKeyStartsWith(literal)) << literal;
    }
}

TEST(ShippedSheets, TheFontsHaveEveryCharacter) {
    // This character is expected to be in no font. It proves that the count can rise above zero,
    // without which the zeros below would mean nothing.
    ASSERT_GT(missingGlyphs("\U0010FFF0"), 0);
    for (const Row& row : shippedRows())
        for (const std::string& text : row)
            EXPECT_EQ(missingGlyphs(text), 0) << row[0] << ": " << text;

    const engine::World world(1);
    for (const std::string_view language : languageNames) {
        LocalizationManager::setLanguage(language);
        // The loop ends with ModeSupply, so a rule text added after it would not be covered.
        for (int text = 0; text <= static_cast<int>(RuleText::ModeSupply); ++text) {
            // The mode alternates with the text, so each rule text is tried in one mode only: even
            // ones in mode 0, odd ones in mode 1.
            const RuleNumbers numbers{.supply = {}, .deck = RuleNumbers::Cards(), .shownMode = text % 2};
            EXPECT_EQ(missingGlyphs(Langs::LangDynamic(static_cast<RuleText>(text), numbers)), 0) << language;
        }
    }
}

} // namespace
} // namespace Tessavon
