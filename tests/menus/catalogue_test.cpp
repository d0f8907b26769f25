/*
 * Walks through the card catalogue by taps, entering it once from the mode page and once from the
 * seat page, and checks which cards show and where Back leads.
 */
#include "menus/catalogue/view_cards.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

TEST(Catalogue, OpensOnTheCardsOfASetAndReturnsToThePageItCameFrom) {
    support::GameDriver game;
    game.openMenu();
    game.open("NewGame");
    game.tap("ViewAddition2");
    EXPECT_FALSE(game.shown("base-01"));
    const auto& image = game.element("addition2-01").get<CardToImage>();
    const auto isShown = [](const Ref<ui::Image>& slot) { return slot->object().active(); };
    // The card has more image slots than it may need, so the active ones must equal its number of
    // pictures.
    EXPECT_EQ(std::ranges::count_if(image.spritecards, isShown), std::ssize(image.Card->pictures));

    game.tap("Tabs/Tab2");
    EXPECT_TRUE(game.shown("addition2-b01"));
    EXPECT_FALSE(game.shown("addition2-01"));

    for (const char* control : {"Back", "Next", "Cards", "Tabs/Tab2"})
        game.tap(control);
    EXPECT_TRUE(game.shown("base-b01"));
    game.tap("Back");
    EXPECT_TRUE(game.shown("Start"));
}

} // namespace
} // namespace Tessavon
