/*
 * Checks how seats are ranked at the end of a game and how the rating changes by it, without a
 * table or a scene. seat writes levels and scores straight into Base and SettingPlayer, rankSeats
 * puts the seats in order, and CalculationStatistics works out the change from those rows and
 * stores it.
 */
#include "hud/results/rating.h"
#include "state/base.h"
#include "state/process_state.h"
#include "state/setting_player.h"
#include "state/statistics.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using testing::ElementsAre;

// Lies outside the computer levels, which start at 0.
constexpr int person = -1;

class Rating : public testing::Test {
protected:
    // Base and the settings are shared by the whole process, so what an earlier test left in them
    // has to go first.
    Rating() { resetProcessState(); }

    /// Each of `levels` is a computer level or `person`.
    static void seat(const List<int>& levels, const PerSeat<int>& scores) {
        // Holds the index of the last seat and not the number of seats: four people give 3.
        Base.totalplay = levels.count() - 1;
        Base.Score = scores;
        for (int index = 0; index < levels.count(); ++index) {
            SettingPlayer.comp[index] = levels[index] != person;
            // A person is stored as level 0, so comp is what tells one from the weakest computer.
            SettingPlayer.complvl[index] = std::max(levels[index], 0);
        }
    }

    support::TemporaryDataFolder folder;
};

TEST_F(Rating, EqualScoresShareAPlaceAndEmptySeatsComeLast) {
    seat({person, person, person, person}, {0, 12, 9, 12});
    List<int> seats;
    List<int> places;
    for (const Raitings& row : rankSeats()) {
        seats.push_back(row.player);
        places.push_back(row.place);
    }
    EXPECT_THAT(seats, ElementsAre(1, 3, 2, 0, 4, 5));
    // The two seats with 12 share place 1 and the 9 follows at place 2, so no place is skipped.
    // The seat with 0 and the empty seats share place 3, but the occupied one comes first.
    EXPECT_THAT(places, ElementsAre(1, 1, 2, 3, 3, 3));
}

TEST_F(Rating, ChangesByTheOpponentsAndIsStored) {
    struct Case {
        const char* what;
        List<int> levels;
        PerSeat<int> scores;
        int rating;
        int category;
        int wins;
        int change;
    };
    // The category is the strongest computer level plus one, 0 when several people play against a
    // computer, and 6 online. Halves go to the even number, so 24.5 and 23.5 both become 24. A
    // loss stops at 1200, which is why 1202 loses only 2.
    const Case cases[] = {
        {"the strongest level counts", {person, 1, 3}, {9, 1, 1}, 1200, 4, 1, 25},
        {"a tie for first is a win", {1, person}, {9, 9}, 1400, 2, 1, 5},
        {"a loss", {person, 2}, {1, 9}, 1400, 3, 0, -12},
        {"never below the floor", {person, 3}, {1, 9}, 1202, 4, 0, -2},
        {"nothing for beating the weak", {person, 0}, {9, 1}, 1500, 1, 1, 0},
        {"the best always pay something", {person, 3}, {9, 1}, 2600, 4, 1, 4},
        {"two people are not rated", {person, person, 3}, {1, 1, 9}, 1400, 0, 1, 0},
        {"online, 24.5 rounds down", {person, person}, {9, 1}, 1225, 6, 1, 24},
        {"online, 23.5 rounds up", {person, person}, {9, 1}, 1275, 6, 1, 24},
        {"online, another device wins", {person, person}, {1, 9}, 1800, 6, 0, -16},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(game.what);
        // Saving a fresh state also sets the counters back, so each case can expect exactly 1
        // game.
        StatisticsState{.Rating = game.rating, .RatingMax = game.rating}.SaveStatistics();
        seat(game.levels, game.scores);
        Base.online = game.category == GameCategory::Online;
        // Only the first seat belongs to this device, so online a win of the other person is a
        // loss here.
        Base.playerThis = {true};

        const RatedGame rated = CalculationStatistics(rankSeats());
        EXPECT_EQ(rated.typeGame, game.category);
        EXPECT_EQ(rated.AddRating, game.change);

        StatisticsState stored;
        stored.LoadStatistics();
        EXPECT_EQ(stored.Rating, game.rating + game.change);
        // The maximum only rises: 1400 less 12 leaves it at 1400, while 1200 plus 25 lifts it to
        // 1225.
        EXPECT_EQ(stored.RatingMax, std::max(game.rating, stored.Rating));
        EXPECT_EQ(stored.NumberGames[game.category], 1);
        EXPECT_EQ(stored.WinGames[game.category], game.wins);
    }
}

} // namespace
} // namespace Tessavon
