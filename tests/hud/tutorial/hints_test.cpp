/*
 * The tests switch on the hints in an ordinary game and compare the windows and pointers on the
 * screen with what the present part of the turn calls for. A small table with three equal cards
 * keeps the pieces known, so a tap on a numbered spot has one expected rule. The hints are read
 * through one helper, which first waits for fades to end. The last test goes through the same turn
 * in each language and on three screen shapes.
 */
#include "board/tutorial.h"
#include "hud/tutorial/pupil.h"
#include "localization/languages.h"
#include "state/settings.h"
#include "support/game_table.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;
using testing::ElementsAre;
using testing::IsEmpty;

/// Its cards offer a forest, a river, a field and waters as their first pieces.
support::TableSetup smallTable() {
    // The order of the pieces matters: spots 0 to 3 are the forest, the river, the first field and
    // the hut, and the hut brings up the waters rule.
    const std::string card = "forest 0 | river 2 | field 1 20 | hut 2 | field 21 3";
    return {.start = "field 0 1 2 3", .general = {card, card, card}};
}

/// After the time it takes them to come and go.
std::vector<std::string> hintsShown(GameTable& table) {
    table.runSeconds(1.2);
    std::vector<std::string> shown;
    // Names are returned in the order of these lists, windows before pointers, and the exact
    // comparisons in the tests rely on it.
    for (const std::string name : {"Lay", "Figure", "Laying", "Forest", "River", "Field", "Waters"})
        if (GameTable::shown("Hints/" + name)) shown.push_back(name);
    // A pointer counts as shown only if its frame is.
    for (const std::string name : {"AtDeck", "AtCell", "AtConfirmCard", "AtSpot", "AtEndTurn", "AtCancel"})
        if (GameTable::shown("Hints/" + name + "/Frame")) shown.push_back(name);
    return shown;
}

TEST(Hints, FollowOneTurnAndThenGo) {
    GameTable table(smallTable());
    EXPECT_THAT(hintsShown(table), IsEmpty());
    table.tap("Hint");
    EXPECT_THAT(hintsShown(table), ElementsAre("Lay", "Laying", "AtDeck", "AtCell"));
    table.drop({1, 0});
    EXPECT_THAT(hintsShown(table), ElementsAre("Lay", "Laying", "AtDeck", "AtCell", "AtConfirmCard"));
    table.confirmCard();
    EXPECT_THAT(hintsShown(table), ElementsAre("Figure", "AtSpot", "AtEndTurn", "AtCancel"));
    int piece = 0;
    for (const char* rule : {"Forest", "River", "Field", "Waters"}) {
        table.tapSpot(piece++);
        EXPECT_THAT(hintsShown(table), ElementsAre("Figure", rule, "AtEndTurn", "AtCancel"));
    }
    table.cancel();
    EXPECT_THAT(hintsShown(table), testing::IsSupersetOf({"Lay", "Laying"}));

    // This changes the value in memory only. If the end of the hints saved the settings, the
    // reload below would bring back false instead of true.
    Settings.LookClossed = false;
    table.confirmCard();
    table.confirm();
    table.awaitTurn();
    EXPECT_THAT(hintsShown(table), IsEmpty());
    Settings.LoadSettings();
    EXPECT_FALSE(Base.help);
    EXPECT_TRUE(Settings.LookClossed);
}

TEST(Hints, StartInTheMiddleOfATurnAndCanBeTurnedOff) {
    GameTable table(smallTable());
    table.drop({1, 0});
    table.confirmCard();
    table.tap("Hint");
    EXPECT_THAT(hintsShown(table), testing::Contains("Figure"));
    table.tap("Hint");
    EXPECT_THAT(hintsShown(table), IsEmpty());
}

TEST(Hints, LeftOnDoNotTurnTheNextGameIntoTheTutorial) {
    GameTable table(smallTable());
    table.tap("Hint");
    // The game is opened anew while the hints are still on.
    table.open("Game");
    EXPECT_FALSE(tutorialRuns());
}

TEST(Hints, NoWindowCoversTheInterfaceOrIsCutOff) {
    for (const platform::PixelSize size : {platform::PixelSize{1024, 768}, {1920, 1080}, {2520, 1080}}) {
        GameTable table(smallTable(), {.size = size});
        // View 0 is before laying, 1 has the card laid, 2 has it confirmed, and 3 to 6 are the
        // four pieces.
        const auto check = [&](int view) {
            table.runSeconds(1.2);
            for (int language = 0; language < std::ssize(languageNames); ++language) {
                SettingsState::setLang(language);
                expectTidyScreen(fmt::format("Hints-{}-{}-{}", languageTags[language], size.width, view));
            }
        };
        table.tap("Hint");
        check(0);
        table.drop({1, 0});
        check(1);
        table.confirmCard();
        check(2);
        for (int piece = 0; piece < 4; ++piece) {
            table.tapSpot(piece);
            check(3 + piece);
        }
    }
}

} // namespace
} // namespace Tessavon
