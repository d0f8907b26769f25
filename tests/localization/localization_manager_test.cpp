/*
 * The tests fill the text store with small sheets written in place, or let the first lookup load
 * the shipped ones, and then ask for texts, numbers and rule texts. They fix when a lookup falls
 * back to English, when it gives an empty text and what it logs. The rule texts are tried with
 * numbers from a game and from a shown mode.
 */
#include "engine/world.h"
#include "localization/langs.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "localization/sheet_parser.h"
#include "localization/text_store.h"
#include "platform/text_encoding.h"
#include "support/log_watch.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

namespace Tessavon::LocalizationManager {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct LocalizationTest : testing::Test {
    static void addSheet(const std::string& text) {
        textStore().LocalText.push_back(SheetParser("Sheet", text).finish());
    }

    support::TemporaryDataFolder data;
    support::LogWatch log;
    // Declared last, the world is destroyed first, while the folder and the log still exist.
    engine::World world{1};
};

TEST_F(LocalizationTest, OnlyAnEmptyTextOrAnUnknownLanguageFallsBackToEnglish) {
    // The second row for the key must not replace the first. With the arguments 9 and drei, the
    // German text puts argument 1 first and gives "drei von 9".
    addSheet("Index,English,German\nboth,{1} of {0},{1} von {0}\nempty,filled,\nboth,again,wieder");
    addSheet("Index,English\nenglish,only");
    setLanguage("German");
    EXPECT_EQ(Localize("both", 9, "drei"), "drei von 9");
    EXPECT_EQ(textStore().Dictionary.size(), 1);
    EXPECT_EQ(Localize("empty"), "filled");
    // The second sheet has no German column, so its key is unknown in German and gives no English
    // text.
    EXPECT_EQ(Localize("english"), "");
    EXPECT_EQ(log.take("Translation not found: english"), 1);
    EXPECT_THROW(Localize("both", 9), std::invalid_argument);

    setLanguage("Latin");
    EXPECT_EQ(Localize("english"), "only");
    // The fallback above belongs to the lookup alone: the key still does not count as present in
    // Latin.
    EXPECT_FALSE(HasKey("english"));
}

TEST_F(LocalizationTest, ANumberThatCannotBeReadIsZero) {
    addSheet("Index,English");
    EXPECT_EQ(NumberString("four"), "0");
    EXPECT_EQ(log.take("Language not found: Nombers"), 1);

    addSheet("Index,Numbers\nfour,4\nhalf,0.5\nempty,");
    EXPECT_EQ(NumberInt("four"), 4);
    EXPECT_EQ(NumberFloat("half"), 0.5F);
    EXPECT_EQ(NumberInt("half"), 0);
    EXPECT_EQ(NumberString("empty"), "0");
    EXPECT_EQ(NumberString("missing"), "0");
}

TEST_F(LocalizationTest, TheFirstLookupAnswersEvenIfTheCacheCannotBeWritten) {
    // A file of this name keeps the cache folder from being created.
    platform::writeFile(data.path() / "lc", "a file where the folder should be");
    EXPECT_EQ(Localize("Common.Back"), "Back");
    EXPECT_TRUE(readLocalization());
    // The one more is the column of numbers.
    EXPECT_EQ(textStore().Dictionary.size(), languageNames.size() + 1);
    EXPECT_EQ(log.take("<color=red>Error. Read Resourse</color>"), 1);
}

TEST_F(LocalizationTest, GetCharsHasTheAlphabetAndBothCasesOfTheCommonSheet) {
    const std::u32string characters = platform::toUtf32(GetChars());
    // Finding no neighbours in falling or equal order proves that the characters are sorted and
    // none is repeated.
    EXPECT_EQ(std::ranges::adjacent_find(characters, std::greater_equal()), characters.end());
    EXPECT_THAT(characters, testing::IsSupersetOf(std::u32string(U"~ЁъΞüÜ返")));
}

TEST_F(LocalizationTest, RuleTextsTakeTheirNumbersFromTheGameOrTheShownMode) {
    RuleNumbers numbers{.supply = {7, 4}, .deck = std::nullopt, .animalPoints = {3, 2, 1}, .shownMode = 0};
    const auto text = [&](RuleText number) { return Langs::LangDynamic(number, numbers); };
    EXPECT_EQ(text(RuleText::Supply), "Each player has 7 hunters and 4 huts.");
    EXPECT_EQ(text(RuleText::ModeSupply), "Each player has 5 hunters and 2 huts.");
    // Mode 0 gives 2 points for each of these animals although the numbers above hold 3, 2 and 1,
    // which appear under mode 1.
    EXPECT_THAT(text(RuleText::FieldScoring),
                HasSubstr("receives: \n- 2 points for each mammoth, rhino and deer"));
    EXPECT_EQ(text(RuleText::Deck), "");
    EXPECT_EQ(text(RuleText::DeerPoints), "+1");

    numbers.deck = {90, 14};
    numbers.shownMode = 1;
    for (const std::string_view language : languageNames) {
        setLanguage(language);
        // The wording is free in each language, but the numbers must come in this order.
        EXPECT_THAT(text(RuleText::Deck), ContainsRegex("90.+14"));
        EXPECT_THAT(text(RuleText::FieldScoring), ContainsRegex("3.+2.+1"));
        EXPECT_THAT(text(RuleText::Laying), ContainsRegex("78.+16"));
        EXPECT_THAT(text(RuleText::ModeSupply), ContainsRegex("5.+3"));
    }
    // Unlike a plain lookup, a rule text does not fall back to English.
    setLanguage("Latin");
    EXPECT_EQ(text(RuleText::DeerPoints), "");
}

} // namespace
} // namespace Tessavon::LocalizationManager
