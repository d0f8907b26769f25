#include "engine/world.h"
#include "menus/buttons.h"
#include "menus/logo.h"
#include "menus/menu.h"
#include "menus/menu_labels.h"
#include "menus/setting.h"
#include "scenes/menu_scenes.h"
#include "sound/sounds.h"

namespace Tessavon {
namespace {

constexpr float mainButtonHeight = 116;
/// How far the logo stands to the left of the middle, and the buttons to its right.
constexpr float halfSpread = 440;

void addMainButtons(ui::Element& canvas, Menu& menu) {
    ui::Element& sheet = ui::panel(canvas, "But0").at(anchor::centre, {halfSpread, 0}).width(640);
    sheet.column(theme::gap).pad(theme::margin).bind(menu.But0);
    textButton(sheet, "NewGame", "Menu.NewGame", Buttons::ButNewGame, theme::primaryButton, "play")
        .height(mainButtonHeight);
    textButton(sheet, Buttons::continueButton, "Common.Continue", Buttons::ButContinue, theme::button,
               "cards")
        .with<Buttons>();
    textButton(sheet, "Online", "Menu.Online", Buttons::ButLobby, theme::button, "online");
    divider(sheet);
    textButton(sheet, "Rules", "Menu.Rules", Buttons::ButHepl, theme::button, "rules");
    textButton(sheet, "Statistics", "Menu.Statistics", Menu::ButStatistics, theme::button, "statistics");
    textButton(sheet, "Settings", "Menu.Settings", Buttons::ButSetting, theme::button, "settings");
}

void addCornerButtons(ui::Element& canvas, Menu& menu) {
    ui::Element& corners = canvas.child("But1").inset(theme::margin).bind(menu.But1);
    iconButton(corners, "Exit", "exit", Buttons::ButExit).at(anchor::topRight);
    // PENDING(state): addGameServicePanel(corners, ...) at the top left.
}

void addLanguagePanel(ui::Element& canvas, Menu& menu) {
    ui::Element& sheet = ui::panel(canvas, "Lang").at(anchor::centre, {halfSpread, 0}).width(760);
    sheet.column(theme::margin).pad(theme::margin).hidden().bind(menu.Lang);
    ui::icon(sheet, "language", 84, theme::gold);
    languageChoices(sheet, Buttons::ButSetLangStart);
}

void addLabels(ui::Element& canvas) {
    ui::text(canvas, {}, theme::body.sized(28).outlined())
        .named("Version")
        .at(anchor::bottomLeft, {theme::margin, 24})
        .with<Version>();
    label(canvas, "Menu.Update", theme::body.bold().colored(theme::gold).outlined())
        .named("Update")
        .at(anchor::bottom, {0, theme::margin})
        .with<UpdateGame>();
}

} // namespace

void buildMenuScene() {
    addSoundPlayers();
    auto& menu = engine::world().objects.create("Menu").add<Menu>();
    ui::Element& canvas = ui::canvas("MenuScreen");
    backdrop(canvas);
    logo(canvas).at(anchor::centre, {-halfSpread, 110});
    addMainButtons(canvas, menu);
    addCornerButtons(canvas, menu);
    addLanguagePanel(canvas, menu);
    addLabels(canvas);
    canvas.child("Rate").hidden().bind(menu.Rate); // PENDING(state): addRatePanel(canvas)
}

} // namespace Tessavon
