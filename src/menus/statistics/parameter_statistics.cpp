/*
 * Fills one statistics row from the shared Statistics counters. The first frame calculates the
 * numbers through tally, which sums the categories that covers accepts for this row. After that
 * the switched-on row recalculates on every frame, a category row only fades with its switch, and
 * the all-games row stays as it is.
 */
#include "menus/statistics/parameter_statistics.h"

#include "state/statistics.h"
#include "widgets/fade_step.h"

#include <fmt/format.h>

#include <locale>

namespace Tessavon {
namespace {

constexpr const char* noValue = "-";

std::locale deviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic(); // The environment names one that is not installed.
    }
}

// Reads the locale once, on the first call, for its decimal mark: 1 of 3 gives 33.33 % or 33,33 %.
// The caller must keep `whole` above zero.
std::string percentText(std::int64_t part, std::int64_t whole) {
    static const std::locale locale = deviceLocale();
    return fmt::format(locale, "{:.2Lf} %", 100 * static_cast<double>(part) / static_cast<double>(whole));
}

} // namespace

bool ParameterStatistics::covers(int category) const {
    if (numberPar == SwitchedOnRow) return statisticsChart->ActivParameters[category];
    return numberPar == AllGamesRow || numberPar == category;
}

ParameterStatistics::Tally ParameterStatistics::tally() const {
    Tally sum;
    for (int category = 0; category < gameCategoryCount; ++category) {
        if (!covers(category)) continue;
        sum.AllGames += Statistics.NumberGames[category];
        // Skips only the outcomes; the games were added above, so they count in the total.
        if (category == GameCategory::SharedDevice) continue;
        sum.Win += Statistics.WinGames[category];
        sum.Defeat += Statistics.NumberGames[category] - Statistics.WinGames[category];
    }
    return sum;
}

void ParameterStatistics::CalculationStatistics() {
    const auto [games, wins, defeats] = tally();
    const bool hasOutcomes = numberPar != GameCategory::SharedDevice;
    AllGamesText->text = std::to_string(games);
    WinText->text = hasOutcomes ? std::to_string(wins) : noValue;
    DefeatText->text = hasOutcomes ? std::to_string(defeats) : noValue;
    // Guards the division; the shared-device row gets the dash here too, as its wins and defeats
    // are both 0.
    PercentText->text = wins + defeats > 0 ? percentText(wins, wins + defeats) : noValue;
}

void ParameterStatistics::onFrame() {
    if (numberPar == SwitchedOnRow)
        CalculationStatistics();
    else if (numberPar != AllGamesRow)
        followSwitch();
}

void ParameterStatistics::followSwitch() {
    // Needs a category number as index, which is why onFrame keeps the summary rows 7 and 8 away.
    const bool on = statisticsChart->ActivParameters[numberPar];
    ActivPar->setActive(on);
    const auto fade = [&](ui::Graphic& graphic) {
        graphic.color.a = fadeStep(graphic.color.a, on ? 1 : setAlpha, StatisticsChart::speed);
    };
    for (const auto& image : imageInfo)
        fade(*image);
    for (const auto& text : {AllGamesText, WinText, DefeatText, PercentText})
        fade(*text);
}

} // namespace Tessavon
