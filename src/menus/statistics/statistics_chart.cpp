/*
 * Loads the statistics once, then on each frame sums the switched-on games, derives where the ring
 * layers should end and moves them toward that. A switch only flips its flag; the next frame picks
 * the change up.
 */
#include "menus/statistics/statistics_chart.h"

#include "sound/sounds.h"
#include "state/statistics.h"
#include "widgets/fade_step.h"

namespace Tessavon {
namespace {

void fillToward(ui::Image& layer, float target) {
    layer.fill.amount = fadeStep(layer.fill.amount, target, StatisticsChart::speed);
}

} // namespace

void StatisticsChart::onCreate() {
    Statistics.LoadStatistics();
    for (int layer = 0; layer < gameCategoryCount; ++layer)
        WinGames[layer]->fill = DefeatGames[layer]->fill = {engine::Fill::Kind::Radial, 0};
    Rating->text = std::to_string(Statistics.Rating);
}

void StatisticsChart::onFrame() {
    // Must come before aimLayers, since shareOf divides by this total.
    numberGamesAll = switchedOnGames();
    gamesText->text = std::to_string(numberGamesAll);
    aimLayers();
    for (int layer = 0; layer < gameCategoryCount; ++layer) {
        fillToward(*WinGames[layer], setPercentWin[layer]);
        fillToward(*DefeatGames[layer], setPercenDefeat[layer]);
    }
}

// Runs once round the ring, wins from the last category down, then defeats from the first up. With
// 10 games switched on, 3 wins in category 6 and 2 in category 5, win layer 0 ends at 0.3 and
// layer 1 at 0.5; the 5 defeats carry the end to 1.
void StatisticsChart::aimLayers() {
    float end = 0;
    for (int layer = 0; layer < gameCategoryCount; ++layer) {
        const int category = gameCategoryCount - 1 - layer;
        end += shareOf(category, WinGamesInt[category]);
        setPercentWin[layer] = end;
    }
    for (int category = 0; category < gameCategoryCount; ++category) {
        end += shareOf(category, NumberGamesInt[category] - WinGamesInt[category]);
        setPercenDefeat[category] = end;
    }
}

float StatisticsChart::shareOf(int category, int games) const {
    // A category switched off adds nothing, so its layer ends where the one before it does.
    if (numberGamesAll <= 0 || !ActivParameters[category]) return 0;
    return static_cast<float>(games) / static_cast<float>(numberGamesAll);
}

std::int64_t StatisticsChart::switchedOnGames() const {
    std::int64_t sum = 0;
    for (int category = 0; category < gameCategoryCount; ++category)
        if (ActivParameters[category]) sum += NumberGamesInt[category];
    return sum;
}

void StatisticsChart::SetActivParameters(int category) {
    playClick();
    ActivParameters[category] = !ActivParameters[category];
}

void StatisticsChart::Back() {
    playClick();
    engine::world().scenes.load("Menu");
}

} // namespace Tessavon
