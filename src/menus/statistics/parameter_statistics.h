#pragma once

#include "menus/statistics/statistics_chart.h"

namespace Tessavon {

/// One row of the statistics screen. The row of a category fades while that is switched off.
class ParameterStatistics final : public Component {
public:
    /// The rows after those of the categories.
    enum SummaryRow { AllGamesRow = 7, SwitchedOnRow = 8 };

    /// The opacity of a row that is switched off.
    static constexpr float setAlpha = 0.3F;

    ParameterStatistics(StatisticsChart& chart, int row) : statisticsChart(chart), numberPar(row) {}

    Ref<StatisticsChart> statisticsChart;
    /// A `GameCategory` or a `SummaryRow`.
    int numberPar;
    /// The tick of a category that is switched on.
    Ref<Object> ActivPar;
    Ref<ui::Text> AllGamesText, WinText, DefeatText, PercentText;
    /// What fades beside the four numbers.
    List<Ref<ui::Graphic>> imageInfo;

    /// Shows the row's numbers. Games on one device count as played, but as neither won nor lost.
    void CalculationStatistics();

private:
    struct Tally {
        std::int64_t AllGames = 0;
        std::int64_t Win = 0;
        std::int64_t Defeat = 0;
    };

    void onFirstFrame() override { CalculationStatistics(); }
    void onFrame() override;

    bool covers(int category) const;
    Tally tally() const;
    void followSwitch();
};

} // namespace Tessavon
