/*
 * Builds the rows of the game service panel and binds most of their elements to a
 * `GooglePlayInterface` on the panel's root. The sign-in button, the waiting plate and the account
 * share one place, and the last two start hidden. Taps run the given actions.
 */
#include "services/game_service/google_play_interface.h"

namespace Tessavon {
namespace {

constexpr float panelWidth = 420;
constexpr float rowPitch = 120;
// Each row has its own place, so that nothing moves when the sign-in comes or goes.
constexpr float accountY = -450;
// Each place follows from `accountY` in steps of 120: -330 for the statistics, -210 for the
// leaderboard and -90 for the achievements.
constexpr float statisticsY = accountY + rowPitch;
constexpr float leaderboardY = statisticsY + rowPitch;
constexpr float achievementsY = leaderboardY + rowPitch;

/// Makes `element` the row whose middle is at `y`.
ui::Element& placeRow(ui::Element& element, float y) {
    return element.at(anchor::centre, {0, y}).size(panelWidth, theme::buttonHeight);
}

ui::Element& rowButton(ui::Element& rows, std::string name, std::string key, const std::string& icon,
                       ui::Action action, float y) {
    ui::Element& button =
        textButton(rows, std::move(name), std::move(key), std::move(action), theme::button, icon);
    return placeRow(button.row(theme::gap).pad(28, 0), y);
}

void addAccount(ui::Element& rows, GooglePlayInterface& panel, const GameServiceActions& actions) {
    rowButton(rows, "SignIn", "Service.SignIn", "person", actions.signIn, accountY)
        .bind(panel.ButAuthenticate);
    // Covers the same area as the sign-in button, so it has to be hidden while that button is in
    // use.
    ui::Element& waiting = placeRow(ui::plate(rows, "SigningIn", theme::panel), accountY).bind(panel.ButLoad);
    ui::icon(waiting.hidden(), "clock", theme::iconSize, theme::muted).at(anchor::centre);

    ui::Element& account =
        placeRow(ui::plate(rows, "Account", theme::panel), accountY).bind(panel.ButSignOut);
    account.hidden().row(theme::gap).pad(28, 0);
    ui::pressable(ui::icon(account, "exit").named("SignOut"), actions.signOut);
    ui::Element& lines = account.child("Lines").grow().column();
    ui::Element& name = ui::text(lines, {}, theme::body.sized(31).bold()).named("NamePlayer").height(42);
    // A tap on the name opens the achievements, while the icon beside it and the line below it
    // sign out.
    ui::pressable(name, actions.achievements).with<ui::Group>(0).bind(panel.NamePlayer);
    ui::Element& leave =
        label(lines, "Service.SignOut", theme::body.sized(28).colored(theme::gold)).height(40);
    ui::pressable(leave.named("TextSignOut"), actions.signOut).with<ui::Group>(0).bind(panel.TextSignOut);
}

} // namespace

ui::Element& addGameServicePanel(ui::Element& parent, const GameServiceActions& actions) {
    // The outer rows' middles lie -90 + 450 = 360 apart, and one button height adds the outer half
    // of each.
    const float height = achievementsY - accountY + theme::buttonHeight;
    ui::Element& root = parent.child("GameService").size(panelWidth, height);
    // Must exist before the rows are built, because they bind their elements to its fields.
    auto& panel = root.object().add<GooglePlayInterface>();
    // Shifted so that the rows' heights, which count down from a point above the panel, fall inside it.
    ui::Element& rows = root.child("Rows");
    // The shift is -(-90 - 450) / 2 = 270, which puts the rows at -180, -60, 60 and 180, evenly
    // about the middle.
    rows.position.y = -(achievementsY + accountY) / 2;

    addAccount(rows, panel, actions);
    rowButton(rows, "Leaderboard", "Service.Leaderboard", "crown", actions.leaderboard, leaderboardY)
        .with<ui::Group>(0)
        .bind(panel.ButLeaderboard);
    rowButton(rows, "Achievements", "Service.Achievements", "trophy", actions.achievements, achievementsY)
        .with<ui::Group>(0)
        .bind(panel.ButArchievement);
    // Bound to no field, unlike the other rows. Its place comes from `statisticsY`, so being added
    // last does not move it.
    rowButton(rows, "Statistics", "Menu.Statistics", "statistics", actions.statistics, statisticsY);
    return root;
}

} // namespace Tessavon
