/*
 * Closes the books on a finished game. A game that counts first loses its save and enters the
 * statistics; then analytics, the game service and the review are handled whether it counted or
 * not. The statistics must come first, because the later steps read the rating and the game counts
 * from the shared `Statistics`.
 */
#include "hud/results/end_of_game.h"

#include "flow/game.h"
#include "localization/localization_manager.h"
#include "services/analytics/analytics_client.h"
#include "services/game_service/google_play_init.h"
#include "services/rating/review.h"
#include "state/save.h"
#include "state/setting_player.h"
#include "state/statistics.h"

namespace Tessavon {

namespace {

using Parameters = std::vector<AnalyticsEvent::Parameter>;

// Appends the index of each flag that is set: with flags 0 and 2, "Option: " becomes "Option: 0;
// 2; ".
std::string listFlags(std::string text, const ModeFlags& flags) {
    for (int index = 0; index < ModeFlags::count(); ++index)
        if (flags[index]) text += std::to_string(index) + "; ";
    return text;
}

// Runs after the statistics are updated, so "rating" is the new rating and "add_rating" the change
// that led to it.
void addOutcome(Parameters& parameters, int points1, const RatedGame& rated) {
    parameters.insert(parameters.end(), {{"rating", Statistics.Rating},
                                         {"add_rating", static_cast<double>(rated.AddRating)},
                                         {"points_players_1", points1},
                                         {"number_of_game", Statistics.NumberGamesAll()}});
}

void AnalyticsEndGame(int points1, bool bot, const RatedGame& rated) {
    if (Base.online) {
        const OnlineRoom& room = *Base.Game->room;
        Parameters parameters{{"number_of_players", room.playerCount()},
                              {"max_number_of_player", room.maxPlayers()}};
        addOutcome(parameters, points1, rated);
        return sendEvent("end_game_online", std::move(parameters));
    }
    // `totalplay` is the index of the last seat in use, hence the 1 added for the number of
    // players.
    Parameters parameters{{"number_of_players", Base.totalplay + 1},
                          {"bot", bot ? "bot" : "human"},
                          {"typeGame", rated.typeGame}};
    addOutcome(parameters, points1, rated);
    parameters.insert(parameters.end(), {{"gameMod", listFlags("GameMod: ", Base.gameMod)},
                                         {"gameAddition", listFlags("AddCards: ", Base.gameAddition)},
                                         {"options", listFlags("Option: ", Base.options)}});
    sendEvent("end_game", std::move(parameters));
}

void reportToGameService() {
    const GooglePlayInit& service = GooglePlayInit::Instance();
    service.ReportScore(Statistics.Rating, 0);
    service.AddProgress();
}

/// The menu will ask for a review, so the store's sheet is fetched now.
void prepareReview() {
    Review& review = Review::instance();
    // A counted game has already raised `NumberGamesRate`, so the comparison includes the game
    // that has just ended.
    if (Statistics.NumberGamesRate > review.countGameReview() && BaseState::TypeMarket == "Google" &&
        LocalizationManager::NumberString("typeReview") == "1")
        review.LoadRateGame();
}

} // namespace

std::optional<RatedGame> settleGame(const PerSeat<Raitings>& raitings) {
    std::optional<RatedGame> rated;
    if (Base.Game->counts()) {
        // The saved game of someone who has played online is another game, still waiting to be finished.
        if (!Base.online) Save::removeSavedGame();
        rated = CalculationStatistics(raitings);
    }
    const Raitings& winner = raitings.front();
    // The front row is the winner even on a tie. A game that does not count is sent with type 0
    // and a rating change of 0.
    AnalyticsEndGame(winner.score, SettingPlayer.comp[winner.player], rated.value_or(RatedGame{}));
    reportToGameService();
    prepareReview();
    return rated;
}

} // namespace Tessavon
