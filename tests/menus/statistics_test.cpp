/*
 * Stores chosen numbers of games and wins, opens the statistics and checks the rows and the ring
 * drawn from them. Category 0 holds games on one device and counts neither as won nor as lost. Row
 * 7 adds up all categories, while row 8 adds up those switched on.
 */
#include "menus/statistics/statistics_chart.h"
#include "state/statistics.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using testing::Each;
using testing::FloatEq;
using testing::Pointwise;

struct StatisticsScreen : testing::Test {
    void open(const PerCategory<int>& games, const PerCategory<int>& wins) {
        game.openMenu();
        Statistics.NumberGames = games;
        Statistics.WinGames = wins;
        Statistics.SaveStatistics();
        game.open("Statistics");
    }

    static StatisticsChart& chart() { return *engine::world().objects.findComponent<StatisticsChart>(); }

    /// With "." for whatever decimal sign this machine uses.
    static std::string row(int number) {
        std::string text;
        for (const char* cell : {"/Games", "/Wins", "/Defeats", "/Share"})
            text += (text.empty() ? "" : " ") +
                    support::GameDriver::textOf("Row" + std::to_string(number) + cell);
        std::ranges::replace(text, ',', '.');
        return text;
    }

    support::GameDriver game;
};

TEST_F(StatisticsScreen, GamesOnOneDeviceAreNeitherWonNorLost) {
    open({4}, {4});
    EXPECT_EQ(row(0), "4 - - -");
    EXPECT_EQ(row(1), "0 0 0 -");
    EXPECT_EQ(row(7), "4 0 0 -");
    EXPECT_THAT(chart().setPercenDefeat, Each(0));

    game.tap("Back");
    game.waitForScene("Menu");
}

TEST_F(StatisticsScreen, TheRingAndItsRowFollowTheSwitches) {
    open({4, 0, 5, 0, 0, 0, 3}, {4, 0, 3, 0, 0, 0, 1});
    EXPECT_EQ(row(6), "3 1 2 33.33 %");
    EXPECT_EQ(row(7), "12 4 4 50.00 %");
    // Category 0 is left out, so the ring has 8 games: 4 won and 4 lost. Wins add up from the last
    // category down: 1/8 for category 6, then 3/8 more for category 2 makes 0.5. Defeats go on
    // from there in rising order: 2/8 for category 2 gives 0.75 and 2/8 for category 6 gives 1.
    EXPECT_THAT(chart().setPercentWin, Pointwise(FloatEq(), {0.125, 0.125, 0.125, 0.125, 0.5, 0.5, 0.5}));
    EXPECT_THAT(chart().setPercenDefeat, Pointwise(FloatEq(), {0.5, 0.5, 0.75, 0.75, 0.75, 0.75, 1.0}));

    game.tap("Row2");
    game.runSeconds(2);
    EXPECT_FALSE(game.shown("Row2/Tick"));
    EXPECT_EQ(game.element("Row2/Games").get<ui::Text>().color.a, 0.3F);
    // Without category 2 the ring holds 1 win and 2 defeats, so the defeats start at 1/3 and fill
    // it at the last entry.
    EXPECT_FLOAT_EQ(chart().DefeatGames[5]->fill.amount, 1.0F / 3);
    EXPECT_FLOAT_EQ(chart().DefeatGames[6]->fill.amount, 1);

    // This tap changes nothing: the sum is still 4 + 3 = 7 games.
    game.tap("Row0");
    EXPECT_EQ(row(8), "7 1 2 33.33 %");
}

} // namespace
} // namespace Tessavon
