/*
 * Reads the interface of a running game while cards are laid, and checks which buttons and texts
 * are shown and how seats and frames look. shownActions narrows the step buttons down to the
 * visible ones, and textsOf collects the active texts under an element. The interface follows the
 * game with some delay, so the tests let time pass before they look, except where the delay itself
 * is being tested.
 */
#include "board/turn.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/text.h"
#include "hud/player.h"
#include "state/setting_player.h"
#include "support/game_table.h"
#include "support/remote_settings.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string meadow = "field 0 1 2 3";

std::vector<std::string> shownActions() {
    // The names stay in this order after the hidden ones are taken out, and the expectations rely
    // on it.
    std::vector<std::string> names{"ConfirmCard", "ConfirmFigure", "CancelFigure", "ConfirmTakeBack",
                                   "CancelTakeBack"};
    std::erase_if(names, [](const std::string& name) { return !GameTable::shown(name); });
    return names;
}

/// The texts shown in the tree of `path`.
std::vector<std::string> textsOf(std::string_view path) {
    std::vector<std::string> texts;
    GameTable::element(path).object().forEachInTree([&](const Object& object) {
        const auto* text = object.find<engine::ui::Text>();
        // Objects without a text or switched off are passed over; the rest come in the order of
        // the walk through the tree.
        if (text && object.active()) texts.push_back(text->text);
    });
    return texts;
}

TEST(Interface, OffersTheButtonsOfEachStepOnlyWhenTheLastAreGone) {
    GameTable table({.start = meadow, .general = {meadow + ": Shaman", meadow}});
    const auto settled = [&] {
        // Long enough for the old buttons to leave and the next ones to appear.
        table.runSeconds(0.6);
        return shownActions();
    };
    EXPECT_THAT(settled(), IsEmpty());
    table.drop({1, 0});
    EXPECT_THAT(settled(), ElementsAre("ConfirmCard"));

    table.tap("ConfirmCard");
    // Taps the place and not the button, as the second half of a double click would. The button is
    // still in view there, but this tap must not go through to the step that takes a figure back.
    table.tapScreen(GameTable::element("ConfirmCard").screenArea().centre());
    EXPECT_THAT(shownActions(), ElementsAre("ConfirmCard")) << "a double click confirms one step only";
    EXPECT_THAT(settled(), ElementsAre("ConfirmTakeBack", "CancelTakeBack"));
    table.confirm();
    EXPECT_THAT(settled(), ElementsAre("ConfirmFigure", "CancelFigure"));
    table.cancel();
    // Cancelling the figure step leads back to the card and skips the step between them.
    EXPECT_THAT(settled(), ElementsAre("ConfirmCard"));
}

TEST(Interface, FollowsAScoreABonusCardAndAComputersTurn) {
    GameTable table({.start = "forest 1: Crystal | field 0 2 3",
                     .general = {"forest 3 | field 0 1 2", meadow, meadow},
                     .bonus = {meadow, meadow}});
    SettingPlayer.namePlayer[0] = "Ann";
    table.runSeconds(0.3);
    EXPECT_FALSE(table.shown("Turn"));
    EXPECT_TRUE(table.shown("DrawnCard/Card"));
    // The card in hand is still counted among the 3 general cards.
    EXPECT_THAT(textsOf("CardsLeft"), ElementsAre("3", "2"));
    EXPECT_FLOAT_EQ(GameTable::game().player[0]->localScale().x, 1.2F);
    EXPECT_FALSE(table.shown("Player2"));

    table.play({{1, 0}, 0});
    table.drop({0, 1});
    EXPECT_EQ(table.textOf("Turn"), "<color=#0F0FEB> Ann</color> receives a bonus card");
    // One general card is laid and one bonus card taken, so 3 and 2 become 2 and 1 although the
    // bonus card is not confirmed yet.
    EXPECT_THAT(textsOf("CardsLeft"), ElementsAre("2", "1"));
    // The closed forest of two cards gave 4 points, and its hunter is back among the 5.
    EXPECT_THAT(textsOf("Player0"), ElementsAre("Ann", "4", "5", "2"));

    // The second seat becomes a computer while the first still has its bonus card to finish, so
    // its next turn is already a computer's.
    SettingPlayer.comp[1] = true;
    table.confirmCard();
    table.confirm();
    table.runUntil([] { return Base.testcomp; });
    table.runFrames();
    EXPECT_EQ(table.textOf("Turn"), "<color=#F00A0A> Elly</color>'s turn");
    EXPECT_FALSE(table.shown("DrawnCard/Card"));
    EXPECT_EQ(GameTable::element("DrawnCard").object().get<engine::ui::Graphic>().color,
              seatColor(1).withAlpha(0.7058824F))
        << "the frame shows whose turn it is";
}

TEST(Interface, ALimitedTableIsAsLargeAsItsCells) {
    const GameTable table({.options = {RuleOption::LimitedTable}});
    const auto& picture = engine::world().objects.findByName("Table")->get<engine::SpriteRenderer>();
    EXPECT_EQ(picture.tiledSize, Vec2(57, 77));
}

TEST(Interface, MakesRoomForANativeAdUnlessTheTableIsFull) {
    for (const int players : {5, 6}) {
        GameTable table({.players = players});
        support::setAdsRow("Ads_google_native_android_id", "tips");
        // The scene is opened again after the row is set, so that it starts with the ad in its
        // settings.
        table.open("Game");
        table.runSeconds(2);
        // With six seats there is no room to give, so they stay at 0; with five they move by
        // 140.4.
        EXPECT_EQ(GameTable::element("Seats").position.y, players == 6 ? 0 : -140.4F);
        if (players == 6) continue;
        EXPECT_FALSE(table.shown("NativePlayer/CallToAction")) << "during play the taps go to the board";
        table.tap("Corner/Pause");
        EXPECT_TRUE(table.shown("NativePlayer/CallToAction"));
    }
}

} // namespace
} // namespace Tessavon
