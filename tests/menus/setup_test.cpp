/*
 * Plays through the setup of a new game, from the mode page with its additions to the seat page
 * with its player editor. The fixture opens the setup from the menu, and the tests send lists of
 * taps and then read either the shown elements or the global states. Choices live in the open
 * setup until Start is tapped, so a test of what is stored has to restart and load.
 */
#include "menus/setup/new_game.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using testing::ElementsAre;

class SetupScreen : public testing::Test {
protected:
    SetupScreen() {
        game.openMenu();
        game.tap("NewGame");
    }

    void tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            game.tap(control);
    }
    bool usable(const char* button) const { return game.element(button).get<ui::Button>().interactable; }
    static const std::string& typedName() { return SettingPlayer.newGame->Name->text(); }

    /// The places of the additions that are offered.
    std::vector<float> additionPlaces() const {
        std::vector<float> places;
        for (int i = 0; i < NewGame::additionCount; ++i)
            if (const auto* window = game.find("Addition" + std::to_string(i)))
                places.push_back(window->position.x);
        return places;
    }

    support::GameDriver game;
};

TEST_F(SetupScreen, AnotherModeClearsTheAdditionsAndFadesInItsOwn) {
    tap({"Addition0", "Addition4", "Mode0"});
    game.runSeconds(1);
    EXPECT_TRUE(game.shown("Addition0/Yes") && game.shown("Addition4/Yes"))
        << "the same mode changes nothing";

    game.tap("Mode1");
    // After 0.2 seconds the fade is still running, so the following tap falls into it. The longer
    // wait then lets the new places settle.
    game.runSeconds(0.2);
    game.tap("Addition2");
    game.runSeconds(1.5);
    EXPECT_EQ(Base.gameAddition, ModeFlags{}) << "a tap during the fade is undone";
    EXPECT_TRUE(game.shown("ViewAddition1") && !game.shown("ViewAddition0"));
    // Four additions stand 380 apart; the three of the next mode stand 455 apart.
    EXPECT_THAT(additionPlaces(), ElementsAre(-525, -145, 235, 615));

    game.tap("Mode2");
    game.runSeconds(1.5);
    EXPECT_THAT(additionPlaces(), ElementsAre(-420, 35, 490));
}

TEST_F(SetupScreen, OnlyTheStartButtonStoresTheChoices) {
    // Leaving the setup by Back and opening it again must drop the option that was tapped.
    tap({"Option1", "Back", "NewGame"});
    EXPECT_FALSE(game.shown("Option1/Yes"));

    tap({"Option1", "Addition3", "Next", "Seat2", "Save", "Start"});
    // The restart and the explicit load make sure that the values come from storage. The two
    // stored players and the saved third seat give a quantity of 3.
    game.restart();
    SettingPlayer.LoadPlayer();
    EXPECT_TRUE(Base.options[1] && Base.gameAddition[3]);
    EXPECT_EQ(SettingPlayer.quantityPlayer, 3);
}

TEST_F(SetupScreen, TheCatalogueReturnsToThePageThatOpenedIt) {
    tap({"ViewMode1", "Back"});
    EXPECT_TRUE(game.shown("ModePage"));
    tap({"Next", "Launch/Cards", "Back"});
    EXPECT_TRUE(game.shown("SeatPage") && !game.shown("ModePage"));
}

TEST_F(SetupScreen, ANewSeatIsOfferedWhatIsFree) {
    tap({"Next", "Seat2"});
    EXPECT_EQ(std::tuple(typedName(), SettingPlayer.selectedIcon, SettingPlayer.selectedColor,
                         SettingPlayer.selectedComp, SettingPlayer.selectedCompLvl),
              std::tuple("Robert", 2, 2, true, 2));
    // These belong to the seats already taken, so the new one may not choose them.
    EXPECT_FALSE(usable("Icon0") || usable("Color1"));

    // Deleting seat 1 frees its colour 1, and seat 0 gives up icon 0 by taking icon 1. As seat 0
    // also becomes a computer player, no person is left, and the new seat is offered as one.
    tap({"Close", "Seat1/Delete", "Seat0", "Icon1", "Computer", "Save", "Seat1"});
    EXPECT_EQ(std::tuple(SettingPlayer.selectedIcon, SettingPlayer.selectedColor, SettingPlayer.selectedComp),
              std::tuple(0, 1, false));
}

TEST_F(SetupScreen, ADefaultNameFollowsIconAndLanguageAndATypedOneStays) {
    tap({"Next", "Seat0", "Icon4"});
    EXPECT_EQ(typedName(), "Artur");
    // Closes the editor without saving, so seat 0 keeps its former icon and its default name,
    // which reads "Макс" in Russian below.
    game.pressKey(platform::Key::Back);

    tap({"Seat1", "Editor/Name"});
    game.pressKey(platform::Key::SelectAll);
    game.pressKey(platform::Key::Delete);
    EXPECT_FALSE(usable("Save"));
    // The name is cut to 16 characters: the tag takes 15, which leaves one letter. It has to
    // appear as typed, so markup is off for the name.
    game.type("<color=#FF0000>A very long name");
    // Choosing another icon after typing must not replace the typed name by the icon's default.
    tap({"Icon5", "Star3", "Save"});
    SettingsState::setLang(SettingsState::russian);
    game.runFrames();

    EXPECT_EQ(game.textOf("Seat0"), "Макс");
    EXPECT_EQ(game.textOf("Seat1"), "<color=#FF0000>A");
    EXPECT_FALSE(SettingPlayer.newGame->Player[1]->NamePlayer->markup);
    EXPECT_EQ(SettingPlayer.complvl[1], 3);
}

TEST_F(SetupScreen, DeletingASeatMovesTheOthersUp) {
    // Seat 2 is made the first player before seat 0 goes, so the deletion has to deal with a
    // choice that points at a moved seat.
    tap({"Next", "RandomFirst", "Seat2", "Save", "Seat2/First", "Seat0/Delete"});
    EXPECT_EQ(game.textOf("Seat0") + game.textOf("Seat1") + game.textOf("Seat2"), "EllyRobertAdd a player");
    EXPECT_FALSE(game.shown("Seat3") || game.shown("Seat2/Delete"));
    EXPECT_EQ(SettingPlayer.gamerplay, 0);

    EXPECT_FALSE(usable("Start"));
    EXPECT_EQ(game.textOf("Obstacle"), "At least one player must be a person");
    // One computer player now remains, which breaks both rules, and the message about the number
    // of players wins. The seat added next is offered as a person and so clears both at once.
    game.tap("Seat1/Delete");
    EXPECT_EQ(game.textOf("Obstacle"), "A game needs at least two players");
    tap({"Seat1", "Save"});
    EXPECT_TRUE(usable("Start") && !game.shown("Obstacle"));
}

} // namespace
} // namespace Tessavon
