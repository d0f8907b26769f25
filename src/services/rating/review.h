#pragma once

#include "engine/vocabulary.h"
#include "services/rating/review_client.h"
#include "utilities/kept_once.h"

namespace Tessavon {

/// Asks for a rating through the store's review sheet. The first one lasts the whole run. A failure is logged
/// and sent as the event "rate_error"; the player never sees it.
class Review final : public Utilities::KeptOnce<Review> {
public:
    /// Made now if no scene has brought one.
    static Review& instance() { return instanceOrNew("Review"); }

    /// After how many counted games the player is asked: the remote number "countGameReview", or 4.
    int countGameReview();

    /// Fetches the sheet in advance.
    void LoadRateGame();
    /// Launches the sheet that was fetched in advance and restarts the count of games; without one, nothing.
    void RateGame();
    /// Fetches and launches the sheet, and restarts the count of games whether or not it shows.
    void RateGameOnce();

private:
    static constexpr int defaultGameCount = 4;

    void onKept() override;
    Routine fetchSheet(bool thenLaunch);
    Routine launchSheet();

    std::shared_ptr<ReviewClient> reviewManager_;
    std::optional<ReviewSheet> playReviewInfo_;
    int countGameReview_ = defaultGameCount;
};

} // namespace Tessavon
