/*
 * Runs the store's review as routines that look at an operation once a frame until it is done. A
 * fetched sheet is kept in `playReviewInfo_` and then launched, either in one go by `RateGameOnce`
 * or in two steps by `LoadRateGame` and a later `RateGame`. A failed operation ends its routine
 * through `reportFailure`.
 */
#include "services/rating/review.h"

#include "localization/localization_manager.h"
#include "services/analytics/analytics_client.h"
#include "services/clients.h"
#include "state/statistics.h"
#include "utilities/attempt.h"

namespace Tessavon {
namespace {

using Operation = std::shared_ptr<const ReviewOperation>;

// Takes the operation by value, so that the routine shares ownership of it while it is suspended.
// At least one frame passes, even if the operation is already done.
Routine waitFor(Operation operation) {
    do {
        co_await engine::nextFrame();
    } while (!operation->done);
}

void reportFailure(const char* parameter, const std::string& error, std::string_view logLine) {
    sendEvent("rate_error", {{"number_of_game", Statistics.NumberGamesAll()}, {parameter, error}});
    platform::logInfo(logLine);
}

void restartCount() {
    Statistics.NumberGamesRate = 0;
    Statistics.SaveStatistics();
}

} // namespace

void Review::onKept() {
    reviewManager_ = serviceClients().review;
}

int Review::countGameReview() {
    Utilities::attempt([this] { countGameReview_ = LocalizationManager::NumberInt("countGameReview"); });
    // A remote 0 counts as not set. If the lookup throws, the assignment is skipped and the last
    // value stands, which at first is the default.
    if (countGameReview_ == 0) countGameReview_ = defaultGameCount;
    return countGameReview_;
}

void Review::LoadRateGame() {
    Utilities::attempt([this] { start(fetchSheet(/*thenLaunch=*/false)); });
}

void Review::RateGame() {
    // Without a sheet the count of games goes on, whereas `RateGameOnce` restarts it in any case.
    if (!playReviewInfo_) return;
    Utilities::attempt([this] { start(launchSheet()); });
    restartCount();
}

void Review::RateGameOnce() {
    Utilities::attempt([this] { start(fetchSheet(/*thenLaunch=*/true)); });
    restartCount();
}

Routine Review::fetchSheet(bool thenLaunch) {
    const Operation fetch = reviewManager_->fetch();
    co_await waitFor(fetch);
    if (fetch->error) co_return reportFailure("type_error_0", *fetch->error, "requestFlowOperation.Error");
    playReviewInfo_ = fetch->sheet;
    if (thenLaunch) co_await launchSheet();
}

Routine Review::launchSheet() {
    const Operation launch = reviewManager_->launch(playReviewInfo_.value());
    co_await waitFor(launch);
    // A sheet can be launched only once, so it is dropped even when the launch failed; the next
    // launch needs a new fetch.
    playReviewInfo_.reset();
    if (launch->error) co_return reportFailure("type_error_1", *launch->error, "launchFlowOperation.Error");
    sendEvent("rate_game", {{"number_of_game", Statistics.NumberGamesAll()}});
}

} // namespace Tessavon
