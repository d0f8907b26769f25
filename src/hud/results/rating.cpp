/*
 * Sorts a finished game into a category, decides whether it was won and turns that into a change
 * of rating. The counters, the rating and its maximum live in the shared `Statistics`, which is
 * loaded before the update and saved after it.
 */
#include "hud/results/rating.h"

#include "state/base.h"
#include "state/setting_player.h"
#include "state/statistics.h"

#include <algorithm>
#include <cmath>

namespace Tessavon {

namespace {

constexpr float greatestLoss = 18;
constexpr float ratingPerPointOfHandicap = 50;
/// People online are taken to be as strong as the best computer player.
constexpr int onlineStrength = computerLevelCount;

/// A win is worth more against a stronger opponent, and less the higher the rating already is.
float gainFor(float rating, float strength) {
    const float handicap = (rating - StatisticsState::MinRating) / ratingPerPointOfHandicap;
    // With strength 4 and a rating 500 above the minimum, the handicap is 10 and the gain 25 - 10
    // = 15. The handicap stops at 21 there, so such a win brings at least 4.
    return std::max((strength + 1) * (strength + 1) - std::min(handicap, 5 * strength + 1), 0.0F);
}

/// A loss costs in proportion to the chance of winning that the two ratings gave.
float lossFor(float rating, float strength) {
    const float opponentRating = 1000 + 100 * strength;
    // At equal ratings the power is 1 and the loss 9; for a much stronger player it approaches 18.
    return greatestLoss / (std::pow(10.0F, (opponentRating - rating) / 400) + 1);
}

int ratingChange(int rating, int strength, bool won) {
    constexpr int greatestGain = 25;
    const auto ratingNow = static_cast<float>(rating);
    const auto opponent = static_cast<float>(strength);
    const float change = won ? gainFor(ratingNow, opponent) : -lossFor(ratingNow, opponent);
    return std::min(static_cast<int>(std::lrint(change)), greatestGain);
}

int categoryOfGame() {
    if (Base.online) return GameCategory::Online;
    int people = 0;
    int strongestLevel = 0;
    for (int seat = 0; seat <= Base.totalplay; ++seat) {
        if (SettingPlayer.comp[seat])
            strongestLevel = std::max(strongestLevel, SettingPlayer.complvl[seat]);
        else
            ++people;
    }
    // Just one person makes it a game against computers, filed under the strongest of them.
    return people == 1 ? GameCategory::AgainstComputer + strongestLevel : GameCategory::SharedDevice;
}

bool playerCameFirst(const PerSeat<Raitings>& ranking) {
    // Tied leaders share place 1, so more than the front row can match. The range ends before the
    // empty seats, which are ranked last.
    return std::any_of(ranking.begin(), ranking.begin() + Base.totalplay + 1, [](const Raitings& row) {
        return row.place == 1 &&
               (Base.online ? Base.playerThis[row.player] : !SettingPlayer.comp[row.player]);
    });
}

} // namespace

RatedGame CalculationStatistics(const PerSeat<Raitings>& ranking) {
    Statistics.LoadStatistics();
    const int category = categoryOfGame();
    const bool shared = category == GameCategory::SharedDevice;
    // A game on a shared device counts as won, but leaves the rating unchanged.
    const bool won = shared || playerCameFirst(ranking);
    ++Statistics.NumberGames[category];
    if (won) ++Statistics.WinGames[category];

    const int before = Statistics.Rating;
    const int change = shared ? 0 : ratingChange(before, Base.online ? onlineStrength : category, won);
    Statistics.Rating = std::max(before + change, StatisticsState::MinRating);
    Statistics.RatingMax = std::max(Statistics.RatingMax, Statistics.Rating);
    ++Statistics.NumberGamesRate;
    ++Base.NumberGamesNow;
    Statistics.SaveStatistics();
    // The difference is taken after the lower limit applies: 5 above the minimum, a loss of 9 is
    // returned as -5.
    return {category, Statistics.Rating - before};
}

} // namespace Tessavon
