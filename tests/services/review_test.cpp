/*
 * Takes the store review through its two steps, fetching a sheet and launching it, with a store
 * whose operations stay pending until a test finishes them. The tests then compare the launched
 * tokens, the recorded events and the count in Statistics.
 */
#include "services/rating/review.h"
#include "services/services_fixture.h"
#include "state/statistics.h"

namespace Tessavon {
namespace {

using testing::ElementsAre;

struct ScriptedStore final : ReviewClient {
    std::shared_ptr<ReviewOperation> last;
    std::vector<std::string> launched;

    std::shared_ptr<const ReviewOperation> fetch() override {
        // The caller gets this same object as const, so writing through last is how an answer
        // reaches it.
        last = std::make_shared<ReviewOperation>();
        return last;
    }
    std::shared_ptr<const ReviewOperation> launch(const ReviewSheet& sheet) override {
        launched.push_back(sheet.token);
        // From here last is the launch operation, so the next answer() finishes the launch and no
        // longer the fetch.
        return fetch();
    }
};

class StoreReview : public ServicesTest {
protected:
    StoreReview() {
        Statistics.NumberGames[GameCategory::Online] = 9;
        Statistics.NumberGamesRate = 5;
    }

    Review& reviewInStore() {
        serviceClients().review = store;
        return Review::instance();
    }

    void answer(std::optional<std::string> error = {}) {
        pass(1);
        *store->last = {true, std::move(error), {"sheet"}};
        runFrame();
    }

    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    const AnalyticsEvent::Parameter games{"number_of_game", 9};
};

TEST_F(StoreReview, ASheetFetchedInAdvanceIsLaunchedOnce) {
    Review& review = reviewInStore();
    review.LoadRateGame();
    review.RateGame();
    EXPECT_EQ(Statistics.NumberGamesRate, 5) << "without a sheet the player is asked again later";

    answer();
    review.RateGame();
    answer();
    // The one sheet went with the call before, so this call must launch nothing.
    review.RateGame();

    EXPECT_EQ(Statistics.NumberGamesRate, 0);
    EXPECT_THAT(store->launched, ElementsAre("sheet"));
    EXPECT_THAT(analytics->events, ElementsAre(AnalyticsEvent{"rate_game", {games}}));
}

TEST_F(StoreReview, AFailedLaunchIsSentAsAnError) {
    reviewInStore().RateGameOnce();
    answer();
    // The first answer ended the fetch, this one fails the launch. The event tells the steps
    // apart: type_error_1 here, type_error_0 for a failed fetch.
    answer("Busy");
    EXPECT_THAT(analytics->events,
                ElementsAre(AnalyticsEvent{"rate_error", {games, {"type_error_1", "Busy"}}}));
    EXPECT_EQ(log.take("launchFlowOperation.Error"), 1);
}

TEST_F(StoreReview, WithoutAStoreTheFetchFailsAndTheCountStillRestarts) {
    Review::instance().RateGameOnce();
    pass(1);
    EXPECT_EQ(Statistics.NumberGamesRate, 0);
    EXPECT_THAT(analytics->events,
                ElementsAre(AnalyticsEvent{"rate_error", {games, {"type_error_0", "StoreNotFound"}}}));
}

TEST_F(StoreReview, TheNumberOfGamesBeforeAskingIsFourUnlessItIsSet) {
    EXPECT_GE(Review::instance().countGameReview(), 100) << "the shipped value must not nag";
    // Zero, an empty cell and a word all fall back to 4.
    for (const auto& [cell, count] : {std::pair("7", 7), {"0", 4}, {"", 4}, {"often", 4}}) {
        support::setRemoteNumber("countGameReview", cell);
        EXPECT_EQ(Review::instance().countGameReview(), count) << cell;
    }
}

} // namespace
} // namespace Tessavon
