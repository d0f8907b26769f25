/*
 * Drives the help scene through taps and swipes, then checks the example boards of the rule pages
 * as plain data. The scene tests share a fixture that starts from the menu and sets the previous
 * scene by hand, because the help chooses its texts by where the player came from. The page tests
 * need no scene: they compare neighbouring cards side by side and count what the lit areas hold.
 */
#include "menus/buttons.h"
#include "menus/help/help.h"
#include "menus/help/rule_pages.h"
#include "state/base.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using testing::HasSubstr;
using LaidCard = ExampleBoard::LaidCard;

struct HelpTest : testing::Test {
    void openFrom(const std::string& scene) {
        // The previous scene has to be in place before the help opens, as the shown mode depends
        // on it.
        Switch::PreviousScene() = scene;
        game.open("Help");
    }

    static Help& help() { return engine::world().objects.findByName("Help")->get<Help>(); }

    // Distances are given for a screen 2280 wide and scaled to 1920, so 250 becomes about 210
    // pixels. The drag also moves 100 pixels vertically, as a finger would.
    void swipe(float referencePixels) { game.drag({960, 600}, {960 + referencePixels * 1920 / 2280, 500}); }

    void SetUp() override { game.openMenu(); }

    support::GameDriver game;
};

TEST_F(HelpTest, ArrowsAndLongSwipesTurnThePagesUpToTheEnds) {
    openFrom("Menu");
    // On the first page a swipe to the right has nowhere to go, and 150 to the left is too short
    // to turn the page, so the page stays 0.
    swipe(250);
    swipe(-150);
    EXPECT_EQ(help().page, 0);
    EXPECT_EQ(help().Arrow[Help::Previous]->color, Help::ButNo);

    // The page goes from 0 to 1 by the swipe, to 2 by the arrow and back to 1 by the opposite
    // swipe.
    swipe(-250);
    game.tap("Next");
    swipe(250);
    EXPECT_TRUE(game.shown("Page1"));
    EXPECT_FALSE(game.shown("Page2"));
    EXPECT_EQ(help().Points[1]->color, Help::ButYEs);

    // Starting from page 1, this is more taps than pages are left, so the last ones must do
    // nothing.
    for (int i = 0; i < help().PageUI.count(); ++i)
        game.tap("Next");
    EXPECT_EQ(help().page, help().PageUI.count() - 1);
    EXPECT_EQ(help().Arrow[Help::Next]->color, Help::ButNo);
}

TEST_F(HelpTest, ShowsTheModeOfTheGameItCameFromAndOfTheTappedTab) {
    Base.gameMod = {false, false, true};
    openFrom("Game");
    EXPECT_THAT(game.textOf("LiveText"), HasSubstr("156 ordinary and 28 bonus"));
    game.tap("Modes/Tab1");
    EXPECT_THAT(game.textOf("LiveText"), HasSubstr("78 ordinary and 16 bonus"));
    EXPECT_EQ(help().ButtonGameMod[1]->text->color, Choice::yellow);

    openFrom("Menu");
    EXPECT_THAT(game.textOf("LiveText"), HasSubstr("78 ordinary and 12 bonus"));
}

TEST_F(HelpTest, TheTutorialIsNeverAnOnlineGame) {
    openFrom("Game");
    // Set after the help has opened, so that it is the tap on the tutorial that has to clear it.
    Base.online = true;
    game.tap("Tutorial");
    game.waitForScene("LoadScene");
    EXPECT_TRUE(Base.help);
    EXPECT_FALSE(Base.online);
}

// Gives the area at a side of the laid card by undoing its rotation. With four sides and two
// quarter turns, side 3 reads the printed side (3 + 2) % 4 = 1. Sides 0 to 3 are up, right, down
// and left, with y growing upwards.
AreaKind sideOf(const LaidCard& card, int side) {
    return card.face().sides.at((side + card.quarterTurns) % sideCount);
}

/// How many cards the lit area has, and which features.
std::string describeLitArea(const ExampleBoard& board) {
    int cards = 0;
    std::map<std::string_view, int> features;
    for (const LaidCard& card : board.cards) {
        if (card.light == ExampleBoard::Dimmed) continue;
        ++cards;
        // A piece holds indices into the features of its card's face, not the features themselves.
        // The map sorts them by name, which fixes the order in the text.
        for (const int feature : card.piece(board.litArea).features)
            ++features[tagText(card.face().features.at(feature).tag)];
    }
    std::string text = std::to_string(cards) + " cards";
    for (const auto& [name, count] : features)
        text += ", " + std::to_string(count) + " " + std::string(name);
    return text;
}

// Looks only upwards and to the right. The caller passes each pair in both orders, so a shared
// edge is still compared, and just once.
void expectNeighboursMatch(const LaidCard& card, const LaidCard& other) {
    if (other.cell == card.cell + Vec2(0, 1)) {
        EXPECT_EQ(sideOf(card, 0), sideOf(other, 2)) << card.id << " below " << other.id;
    } else if (other.cell == card.cell + Vec2(1, 0)) {
        EXPECT_EQ(sideOf(card, 1), sideOf(other, 3)) << card.id << " left of " << other.id;
    }
}

TEST(RulePages, TheExamplesAreLegalAndHoldWhatTheirCaptionsCount) {
    std::map<std::string, std::string> litAreas;
    for (const RulePage& page : rulePages()) {
        for (const LaidCard& card : page.example.cards)
            for (const LaidCard& other : page.example.cards)
                expectNeighboursMatch(card, other);
        if (page.example.litArea != AreaKind::None) litAreas[page.caption] = describeLitArea(page.example);
    }
    const std::map<std::string, std::string> counted = {
        {"Help.Forest.Caption", "3 cards"},
        {"Help.River.Caption", "4 cards, 5 Fish"},
        {"Help.Majority.Caption", "4 cards"},
        {"Help.Field.Caption", "4 cards, 2 Deer, 1 Mammoth, 1 Rhinoceros, 1 Tiger"},
        {"Help.Waters.Caption", "5 cards, 7 Fish, 2 Lake"},
        {"Help.End.Caption", "3 cards, 4 Fish, 1 Lake"}};
    EXPECT_EQ(litAreas, counted);
}

// The comparison ignores the order of the pages but counts repeats, so a missing tag fails as well
// as one explained twice.
TEST(RulePages, ExplainEveryFeatureOnce) {
    std::vector<FeatureTag> explained;
    for (const FeaturePage& page : featurePages())
        explained.insert(explained.end(), page.features.begin(), page.features.end());
    EXPECT_THAT(explained,
                testing::UnorderedElementsAreArray(allFeatureTags().begin(), allFeatureTags().end()));
}

} // namespace
} // namespace Tessavon
