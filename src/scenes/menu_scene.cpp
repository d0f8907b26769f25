/*
 * Builds the main menu around one Menu component. The sheet of main buttons, the corner buttons,
 * the language panel and the rating panel are bound to its fields, so that it can show and hide
 * each group as a whole. The buttons call static functions of Buttons and Menu, and hence capture
 * nothing. The version, the update label and the departure note carry components of their own
 * instead of being bound to Menu.
 */
#include "engine/world.h"
#include "menus/buttons.h"
#include "menus/logo.h"
#include "menus/menu.h"
#include "menus/menu_labels.h"
#include "menus/setting.h"
#include "scenes/menu_scenes.h"
#include "services/game_service/google_play_interface.h"
#include "services/rating/rate_game.h"
#include "sound/sounds.h"

namespace Tessavon {
namespace {

// Only the button for a new game gets this height; the others on the sheet keep the one that
// textButton gives them.
constexpr float mainButtonHeight = 116;
/// How far the logo stands to the left of the middle, and the buttons to its right.
constexpr float halfSpread = 440;
/// Keeps the game service's buttons below the logo, also when all of them show.
constexpr float servicePanelScale = 0.8F;

void addMainButtons(ui::Element& canvas, Menu& menu) {
    // The sheet is centred on a point 440 right of the middle and is 640 wide, so it reaches from
    // 120 to 760 to the right. A wider sheet or a smaller halfSpread brings it closer to the logo.
    ui::Element& sheet = ui::panel(canvas, "But0").at(anchor::centre, {halfSpread, 0}).width(640);
    sheet.column(theme::gap).pad(theme::margin).bind(menu.But0);
    textButton(sheet, "NewGame", "Menu.NewGame", Buttons::ButNewGame, theme::primaryButton, "play")
        .height(mainButtonHeight);
    // The name is a constant of Buttons rather than a literal, and this is the one button here
    // that carries a Buttons component. Keep using the constant, so that both sides agree on the
    // name.
    textButton(sheet, Buttons::continueButton, "Menu.Continue", Buttons::ButContinue, theme::button, "cards")
        .with<Buttons>();
    textButton(sheet, "Online", "Menu.Online", Buttons::ButLobby, theme::button, "online");
    divider(sheet);
    textButton(sheet, "Rules", "Menu.Rules", Buttons::ButHepl, theme::button, "rules");
    textButton(sheet, "Settings", "Menu.Settings", Buttons::ButSetting, theme::button, "settings");
}

void addCornerButtons(ui::Element& canvas, Menu& menu) {
    // The inset applies the margin once for the whole group, so the children can be anchored right
    // in its corners. Hiding But1 takes the exit button and the game service's panel away
    // together.
    ui::Element& corners = canvas.child("But1").inset(theme::margin).bind(menu.But1);
    iconButton(corners, "Exit", "exit", Buttons::ButExit).at(anchor::topRight);
    // Designated initializers have to follow the order in which the members are declared, so a new
    // action goes in at its place in that order.
    ui::Element& service = addGameServicePanel(corners, {.signIn = Menu::Authenticate,
                                                         .signOut = Menu::SignOut,
                                                         .achievements = Menu::ShowAchievementsUI,
                                                         .leaderboard = Menu::ShowLeaderboardUI,
                                                         .statistics = Menu::ButStatistics});
    service.at(anchor::bottomLeft).object().setLocalScale(Vec3(servicePanelScale));
}

void addLanguagePanel(ui::Element& canvas, Menu& menu) {
    // Stands in the same place as the main sheet, and is built hidden so that the two do not
    // overlap from the start.
    ui::Element& sheet = ui::panel(canvas, "Lang").at(anchor::centre, {halfSpread, 0}).width(760);
    sheet.column(theme::margin).pad(theme::margin).hidden().bind(menu.Lang);
    ui::icon(sheet, "language", 84, theme::gold);
    languageChoices(sheet, Buttons::ButSetLangStart);
}

void addLabels(ui::Element& canvas) {
    ui::text(canvas, {}, theme::body.sized(28).outlined())
        .named("Version")
        .at(anchor::topLeft, {theme::margin, -24})
        .with<Version>();
    label(canvas, "Menu.Update", theme::body.bold().colored(theme::gold).outlined())
        .named("Update")
        .at(anchor::bottom, {0, theme::margin})
        .with<UpdateGame>();
}

void addDepartureNote(ui::Element& canvas) {
    // The component sits on the plate itself, and only its text is a child. The plate is thus what
    // DepartureNote has as its own object.
    ui::Element& plate = ui::plate(canvas, "Note", theme::panel).at(anchor::top, {0, -theme::margin});
    // Wide enough that the longest note takes two lines, and stays above the menu's sheet.
    auto& note = plate.width(1400).row(theme::gap).pad(32, 18).object().add<DepartureNote>();
    ui::icon(plate, "warning", theme::iconSize, theme::gold);
    ui::text(plate, {}, theme::body.sized(32).wrapped()).named("NoteText").grow().bind(note.text);
}

} // namespace

void buildMenuScene() {
    addSoundPlayers();
    // Created before the screen, because the functions below bind elements into its fields while
    // they build.
    auto& menu = engine::world().objects.create("Menu").add<Menu>();
    ui::Element& canvas = ui::canvas("MenuScreen");
    backdrop(canvas);
    logo(canvas).at(anchor::centre, {-halfSpread, 175});
    addMainButtons(canvas, menu);
    addCornerButtons(canvas, menu);
    addLanguagePanel(canvas, menu);
    addLabels(canvas);
    addDepartureNote(canvas);
    addRatePanel(canvas).hidden().bind(menu.Rate);
}

} // namespace Tessavon
