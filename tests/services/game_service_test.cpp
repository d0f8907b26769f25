/*
 * Drives the game service's singleton with a client whose answers the tests give by hand, and
 * checks the sign-in stage, the saved statistics, the log and the reports. The fixture puts the
 * scripted client in place before the test body runs; a sign-in then waits in the client's list
 * until answer() passes it a status. One test swaps in the local profile to check what it writes
 * to disk, and the last needs no fixture and compares configured ids with constants.
 */
#include "platform/configuration.h"
#include "services/game_service/google_play_init.h"
#include "services/game_service/gpgs_ids.h"
#include "services/local/local_profile.h"
#include "services/services_fixture.h"
#include "state/statistics.h"

#include <nlohmann/json.hpp>

namespace Tessavon {
namespace {

using enum SignInStatus;
using testing::ElementsAre;
using testing::Pair;

// Keeps each sign-in callback instead of calling it, so a test can look at the stage between the
// request and its answer.
struct ScriptedService final : GameServiceClient {
    std::vector<SignInAnswer> signIns;
    // Scores and percentages share one list, so their order relative to each other is checked too.
    std::vector<std::pair<std::string, int>> reports;
    // Set by the tests and not by answer(): a Success alone does not make signedIn() true.
    bool in = false;
    bool failing = false;

    void signIn(SignInAnswer answer) override {
        if (failing) throw std::runtime_error("no service");
        signIns.push_back(std::move(answer));
    }
    bool signedIn() const override { return in; }
    std::string displayName() const override { return "Ayla"; }
    void reportScore(const std::string& id, int score) override { reports.emplace_back(id, score); }
    void reportProgress(const std::string& id, int percent) override { reports.emplace_back(id, percent); }
    void showAchievements() override {}
    void showLeaderboard() override {}

    // Calls a copy of the latest callback, because the call may start another sign-in, and its
    // push_back could move the stored one while it is still running. With no request waiting the
    // index wraps round to a huge number and at() throws.
    void answer(SignInStatus status) { SignInAnswer(signIns.at(signIns.size() - 1))(status); }
};

class GameService : public ServicesTest {
protected:
    GameService() { serviceClients().gameService = client; }

    static GooglePlayInit& service() { return GooglePlayInit::Instance(); }

    static void store(int games, bool automatic) {
        Statistics.NumberGames[GameCategory::Online] = games;
        Statistics.AutoAuthenticateGooglePlay = automatic;
        Statistics.SaveStatistics();
    }

    // Loads into a fresh object, so it shows what was saved and not merely what the global
    // Statistics holds in memory.
    static bool storedAutomatic() {
        StatisticsState stored;
        stored.LoadStatistics();
        return stored.AutoAuthenticateGooglePlay;
    }

    /// Signs in to the local profile, as in a new run of the app.
    void openProfile() {
        // A fresh object replaces the earlier client, so the scores of earlier runs have to come
        // back from the file.
        serviceClients().gameService = std::make_shared<LocalProfile>();
        service().Authenticate(false);
        pass(1);
    }

    std::shared_ptr<ScriptedService> client = std::make_shared<ScriptedService>();
};

TEST_F(GameService, EachOutcomeOfASignInSetsTheStageAndTheAutomaticSignIn) {
    struct Case {
        std::vector<SignInStatus> answers;
        std::optional<bool> automatic; ///< Nothing where it stays as it was.
        const char* lastLine;
    };
    // An InternalError leads to one more request, whose outcome decides and whose log line ends in
    // CanPromptAlways. After a second InternalError there is no third request and the player is
    // signed out.
    const Case cases[] = {{{Success}, true, "Success"},
                          {{Canceled}, false, "Canceled"},
                          {{Unavailable}, {}, "Unavailable"},
                          {{InternalError, Success}, true, "Success CanPromptAlways"},
                          {{InternalError, Canceled}, false, "Canceled CanPromptAlways"},
                          {{InternalError, InternalError}, {}, "InternalError CanPromptAlways"}};
    // Both starting values are needed: from false alone, an outcome that leaves the setting as it
    // was would look like one that clears it.
    for (const bool before : {false, true}) {
        for (const Case& outcome : cases) {
            SCOPED_TRACE(outcome.lastLine);
            store(0, before);
            client->signIns.clear();
            service().Authenticate(false);
            for (const SignInStatus status : outcome.answers) {
                EXPECT_EQ(service().stageAuthenticate, SignInStage::SigningIn);
                client->answer(status);
            }
            EXPECT_EQ(client->signIns.size(), outcome.answers.size());
            EXPECT_EQ(service().stageAuthenticate,
                      outcome.answers.back() == Success ? SignInStage::SignedIn : SignInStage::SignedOut);
            EXPECT_EQ(storedAutomatic(), outcome.automatic.value_or(before));
            EXPECT_EQ(log.lines().back(), std::string("Authenticate Play Games ") + outcome.lastLine);
        }
    }
}

TEST_F(GameService, TheAutomaticSignInNeedsAGameAndThePlayersLeave) {
    service();
    store(1, true);
    service().SignOut();
    // The stored values would allow this sign-in; the SignOut() just before is what keeps the
    // request from being made.
    service().Authenticate(true);
    EXPECT_TRUE(client->signIns.empty());

    // Stored again because SignOut() took the leave away.
    store(1, true);
    const Ref<GooglePlayInit> second = add<GooglePlayInit>();
    EXPECT_FALSE(second);
    // The second copy is already gone, yet its request still waits in the client. The answer must
    // work without that object and still clear the saved setting.
    client->answer(Canceled);
    EXPECT_FALSE(storedAutomatic()) << "a second copy's sign-in goes on without it";
}

TEST_F(GameService, AClientThatThrowsLeavesThePlayerSignedOut) {
    client->failing = true;
    service().Authenticate(false);
    EXPECT_EQ(service().stageAuthenticate, SignInStage::SignedOut);
    EXPECT_EQ(log.take("no service"), 1);
}

TEST_F(GameService, ReachedAchievementsAndTheNextOneAreReportedWhileSignedIn) {
    const GooglePlayInit& reporter = service();
    // The counts add up to 19, enough for the first two win achievements but not for the third.
    Statistics.WinGames = {7, 10, 0, 0, 0, 0, 2};
    reporter.ReportScore(1250, 0);
    reporter.AddProgress();
    EXPECT_TRUE(client->reports.empty());

    client->in = true;
    reporter.ReportScore(1250, 0);
    reporter.AddProgress();
    // Reached achievements go out as 100 and the first unreached one of each kind as 0. Nothing is
    // sent for those after it, such as wins_4.
    EXPECT_THAT(client->reports, ElementsAre(Pair("rating", 1250), Pair("wins_1", 100), Pair("wins_2", 100),
                                             Pair("wins_3", 0), Pair("rating_1", 0)));

    Statistics.RatingMax = 2200;
    reporter.AddProgress();
    // With all ten ratings reached there is no next one to send as 0, so the tenth at 100 comes
    // last.
    EXPECT_THAT(client->reports.back(), Pair("rating_10", 100));
}

TEST_F(GameService, TheLocalProfileKeepsTheBestOverRunsAndSetsADamagedFileAside) {
    const platform::Path file = platform::dataPath(LocalProfile::fileName);
    // The second run's 1210 must neither replace the best score of 1320 nor list rating_1 twice.
    for (const int rating : {1320, 1210}) {
        openProfile();
        Statistics.RatingMax = rating;
        service().ReportScore(rating, 0);
        service().AddProgress();
    }
    EXPECT_EQ(nlohmann::json::parse(platform::readFileOrThrow(file)).dump(),
              R"({"bestScores":{"rating":1320},"unlocked":["rating_1"]})");

    // The first is valid JSON with a number where an object belongs. The second opens 100,000
    // arrays and closes none, so it tests very deep nesting as well as a parse error.
    for (const std::string& damaged : {std::string(R"({"bestScores": 3})"), std::string(100'000, '[')}) {
        platform::writeFile(file, damaged);
        openProfile();
        EXPECT_EQ(service().stageAuthenticate, SignInStage::SignedIn);
        EXPECT_EQ(log.take("is damaged"), 1);
        EXPECT_EQ(platform::readFile(file.string() + ".damaged"), damaged);
    }
}

TEST_F(GameService, ASignInReportsTheRatingOfAGameThatEndedSignedOut) {
    client->in = true;
    service().Authenticate(false);
    client->answer(Success);
    EXPECT_TRUE(client->reports.empty()) << "no rating before the first counted game";

    client->in = false;
    Statistics.NumberGames[GameCategory::Online] = 1;
    Statistics.WinGames[GameCategory::Online] = 1;
    Statistics.Rating = Statistics.RatingMax = 1316;
    Statistics.SaveStatistics();
    // Sends nothing while signed out, so the 1316 reported below has to come from the statistics
    // at the next sign-in.
    service().ReportScore(Statistics.Rating, 0);
    client->in = true;
    // An automatic sign-in is allowed here because the Success above switched it on.
    service().Authenticate(true);
    client->answer(Success);
    EXPECT_THAT(client->reports, ElementsAre(Pair("rating", 1316), Pair("wins_1", 0), Pair("rating_1", 100),
                                             Pair("rating_2", 0)));
}

TEST(GameServiceIds, TheShippedConfigurationKeepsTheIdsThatProfilesStore) {
    using namespace GPGSIds;
    const platform::ServiceIds& shipped = platform::configuration().services;
    // ElementsAre below compares position by position, so ids in a changed order fail as well as
    // changed ids.
    EXPECT_EQ(shipped.leaderboard, leaderboard);
    EXPECT_THAT(shipped.winAchievements, ElementsAre(wins5, wins10, wins25, wins50, wins100, wins250, wins500,
                                                     wins1000, wins2500, wins5000));
    EXPECT_THAT(shipped.ratingAchievements,
                ElementsAre(rating1300, rating1400, rating1500, rating1600, rating1700, rating1800,
                            rating1900, rating2000, rating2100, rating2200));
}

} // namespace
} // namespace Tessavon
