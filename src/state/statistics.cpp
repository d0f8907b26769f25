/*
 * Copies the statistics field by field to and from their stored record, and sums the counts of the
 * categories. The sums are not stored but worked out on each call, so they cannot disagree with
 * the arrays. A new stored field needs a line in `recordOf`, in `LoadStatistics` and in the
 * record's `members`.
 */
#include "state/statistics.h"

#include "state/records/record_file.h"
#include "state/records/statistics_record.h"

#include <numeric>

namespace Tessavon {
namespace {

using StatisticsFile = records::RecordFile<records::SaveStatisticsGame>;

records::SaveStatisticsGame recordOf(const StatisticsState& statistics) {
    return {.Rating = statistics.Rating,
            .RatingMax = statistics.RatingMax,
            .AutoAuthenticateGooglePlay = statistics.AutoAuthenticateGooglePlay,
            .NumberGames = statistics.NumberGames,
            .WinGames = statistics.WinGames,
            .Rate = statistics.Rate,
            .NumberGamesRate = statistics.NumberGamesRate};
}

} // namespace

StatisticsState Statistics;

// Counts of 3 and 2, with zeros elsewhere, give 5.
int StatisticsState::NumberGamesAll() const {
    return std::accumulate(NumberGames.begin(), NumberGames.end(), 0);
}

int StatisticsState::NumberGamesWin() const {
    return std::accumulate(WinGames.begin(), WinGames.end(), 0);
}

void StatisticsState::LoadStatistics() {
    const auto stored = StatisticsFile::readOrCreate(recordOf(*this));
    // Leaving before the first assignment means that the fields are replaced together or not at
    // all.
    if (!stored) return;
    Rating = stored->Rating;
    RatingMax = stored->RatingMax;
    AutoAuthenticateGooglePlay = stored->AutoAuthenticateGooglePlay;
    NumberGames = stored->NumberGames;
    WinGames = stored->WinGames;
    Rate = stored->Rate;
    NumberGamesRate = stored->NumberGamesRate;
}

bool StatisticsState::SaveStatistics() const {
    return StatisticsFile::write(recordOf(*this));
}

} // namespace Tessavon
