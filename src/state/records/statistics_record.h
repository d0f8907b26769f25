/*
 * Holds the player's totals as one flat record, with `members` pairing each field with its stored
 * name. `recordOf` in statistics.cpp fills it and `LoadStatistics` copies it back.
 */
#pragma once

#include "state/game_category.h"

#include <array>
#include <string_view>

namespace Tessavon::records {

/// The stored form of `Statistics`.
struct SaveStatisticsGame {
    int Rating = 0;
    int RatingMax = 0;
    bool AutoAuthenticateGooglePlay = false;
    // The braces zero every entry; a default-initialized array of int would hold indeterminate
    // values.
    std::array<int, gameCategoryCount> NumberGames{};
    std::array<int, gameCategoryCount> WinGames{};
    bool Rate = false;
    int NumberGamesRate = 0;

    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertySta.sv";
    static constexpr std::string_view className = "SaveStatisticsGame";
    // `self` deduces const or not, so one list serves reading and writing.
    static void members(auto& self, auto&& visit) {
        visit("Rating", self.Rating);
        visit("RatingMax", self.RatingMax);
        visit("AutoAuthenticateGooglePlay", self.AutoAuthenticateGooglePlay);
        visit("NumberGames", self.NumberGames);
        visit("WinGames", self.WinGames);
        visit("Rate", self.Rate);
        visit("NumberGamesRate", self.NumberGamesRate);
    }
};

} // namespace Tessavon::records
