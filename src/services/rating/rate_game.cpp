/*
 * Builds a dialog with a row of stars and a button for later, and saves the answer in
 * `Statistics`. `addRatePanel` adds the `RateGame` component first, because the star buttons call
 * `Rate` on it and register their lit images with it. Both answers send an event, save and load
 * the menu.
 */
#include "services/rating/rate_game.h"

#include "engine/world.h"
#include "services/analytics/analytics_client.h"
#include "services/rating/store_page.h"
#include "sound/sounds.h"
#include "state/statistics.h"

namespace Tessavon {
namespace {

constexpr int starCount = 5;
/// After more games than this, "later" means "never".
constexpr int patientGames = 18;

// Has to be called in ascending order of `number`, since `Rate` takes the position in `Stars` for
// the star's rank. The handler refers to the component itself, so it stays valid after this
// function returns but must not outlive the panel.
void addStar(ui::Element& row, RateGame& panel, int number) {
    const auto rate = [&panel, number] {
        playClick();
        panel.Rate(number);
    };
    ui::Element& button = ui::button(row, "Star" + std::to_string(number), rate, theme::ghost).size(150);
    // The faint star stays visible; the bright one on top of it is disabled until `Rate` lights
    // it.
    ui::icon(button, "star", 124, theme::gold.withAlpha(0.6F)).at(anchor::centre);
    auto& lit = ui::icon(button, "star", 124, theme::gold).at(anchor::centre).get<ui::Image>();
    lit.setEnabled(false);
    panel.Stars.emplace_back(lit);
}

} // namespace

void RateGame::onFirstFrame() {
    Statistics.LoadStatistics();
}

// `stars` may not exceed the number of stars that were added. A rating of 3 lights `Stars[0]` to
// `Stars[2]`.
void RateGame::Rate(int stars) {
    for (int star = 0; star < stars; ++star)
        Stars[star]->setEnabled(true);
    Statistics.Rate = true;
    Statistics.SaveStatistics();
    sendEvent("rate_game_old", {{"stars", stars}});
    openStorePage();
    engine::world().scenes.load("Menu");
}

void RateGame::Later() {
    // At exactly 18 games the count still restarts; from 19 on, the player is marked as if they
    // had rated.
    if (Statistics.NumberGamesAll() > patientGames)
        Statistics.Rate = true;
    else
        Statistics.NumberGamesRate = 0;
    sendEvent("rate_later", {{"number_of_game", Statistics.NumberGamesAll()}});
    Statistics.SaveStatistics();
    engine::world().scenes.load("Menu");
}

ui::Element& addRatePanel(ui::Element& parent) {
    const auto [root, sheet] = dialog(parent, "Rate", "Rate.Title", 1000);
    auto& panel = root.object().add<RateGame>();
    label(sheet, "Rate.Text", theme::paragraph.centred());
    ui::Element& stars = sheet.child("Stars").row(10, ui::Align::Centre).pad(0, theme::gap);
    for (int number = 1; number <= starCount; ++number)
        addStar(stars, panel, number);
    const auto later = [] {
        playClick();
        RateGame::Later();
    };
    textButton(sheet.child("Footer").row(0, ui::Align::Centre), "Later", "Rate.Later", later).width(400);
    return root;
}

} // namespace Tessavon
