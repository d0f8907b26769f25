/*
 * Signs the player in and reports the rating and achievements to the game service client.
 * `Authenticate` starts a chain: `signIn` asks the client, asks once more after an internal error,
 * and `settleSignIn` then records the outcome. A success also reports the player's standing.
 */
#include "services/game_service/google_play_init.h"

#include "platform/configuration.h"
#include "services/clients.h"
#include "state/statistics.h"
#include "utilities/attempt.h"

namespace Tessavon {
namespace {

enum class Attempt { First, Second };

GameServiceClient& client() {
    return *serviceClients().gameService;
}

std::string nameOf(SignInStatus status) {
    // Without a default case a compiler can warn when a status is added. `Unavailable` and values
    // outside the enum reach the last return.
    switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::Unavailable: break;
    }
    return "Unavailable";
}

void storeAutomaticSignIn(bool allowed) {
    // Loads first, so that the flag is not saved together with statistics that have not been read
    // yet.
    Statistics.LoadStatistics();
    Statistics.AutoAuthenticateGooglePlay = allowed;
    Statistics.SaveStatistics();
}

/// `service` is absent for a second copy, which is destroyed while its sign-in goes on.
void settleSignIn(Ref<GooglePlayInit> service, SignInStatus status) {
    const bool success = status == SignInStatus::Success;
    if (service) service->stageAuthenticate = success ? SignInStage::SignedIn : SignInStage::SignedOut;
    // Only a success or a refusal by the player changes the stored choice. A service that fails or
    // is out of reach leaves it as it was.
    if (success || status == SignInStatus::Canceled) storeAutomaticSignIn(success);
    // Goes through `Instance`, because `service` may be absent here.
    if (success) GooglePlayInit::Instance().reportStanding();
}

void signIn(Ref<GooglePlayInit> service, Attempt attempt) {
    const auto answer = [service, attempt](SignInStatus status) {
        const bool first = attempt == Attempt::First;
        platform::logInfo("Authenticate Play Games " + nameOf(status) + (first ? "" : " CanPromptAlways"));
        // Returns before settling, so the stage stays at `SigningIn` during the second attempt. A
        // second internal error is settled as signed out.
        if (first && status == SignInStatus::InternalError) return signIn(service, Attempt::Second);
        settleSignIn(service, status);
    };
    // If the call itself fails, the answer is given here; otherwise the stage would stay at
    // `SigningIn`.
    if (!Utilities::attempt([&] { client().signIn(answer); })) answer(SignInStatus::Unavailable);
}

/// Reports every achievement that `value` has reached, and the next one as not begun.
void reportSeries(int value, const GooglePlayInit::Thresholds& thresholds, const GooglePlayInit::Ids& ids) {
    // Relies on rising thresholds. With 30 wins, 5, 10 and 25 are reported as complete, 50 as 0,
    // and the rest are left out.
    for (int i = 0; i < thresholds.count(); ++i) {
        const bool reached = value >= thresholds[i];
        Utilities::attempt(
            [&] { client().reportProgress(ids[i], reached ? GameServiceClient::complete : 0); });
        if (!reached) return;
    }
}

} // namespace

GooglePlayInit::GooglePlayInit() {
    const platform::ServiceIds& ids = platform::configuration().services;
    Leaderboard = {ids.leaderboard};
    AchievementWinGames = ids.winAchievements;
    AchievementRating = ids.ratingAchievements;
}

bool GooglePlayInit::signedIn() {
    bool answer = false;
    Utilities::attempt([&] { answer = client().signedIn(); });
    return answer;
}

void GooglePlayInit::Authenticate(bool automatic) {
    Statistics.LoadStatistics();
    // Both conditions need the statistics loaded above. A sign-in turned away here leaves the
    // stage unchanged.
    if (automatic && (!Statistics.AutoAuthenticateGooglePlay || Statistics.NumberGamesAll() <= 0)) return;
    stageAuthenticate = SignInStage::SigningIn;
    platform::logInfo("Authenticate Play Games Start");
    signIn(this, Attempt::First);
}

void GooglePlayInit::SignOut() {
    stageAuthenticate = SignInStage::SignedOut;
    // Makes the next `Authenticate(true)` return early, while `Authenticate(false)` still signs
    // in.
    storeAutomaticSignIn(false);
}

const std::string& GooglePlayInit::GetUserName() {
    if (signedIn()) Utilities::attempt([this] { UserName = client().displayName(); });
    return UserName;
}

void GooglePlayInit::ReportScore(int rating, int leaderboard) const {
    // `Leaderboard` holds one id, so 0 is the only index in range.
    if (signedIn()) Utilities::attempt([&] { client().reportScore(Leaderboard[leaderboard], rating); });
}

void GooglePlayInit::AddProgress() const {
    if (!signedIn()) return;
    // A game between people on one device always counts as won, so it earns nothing.
    const int wins = Statistics.NumberGamesWin() - Statistics.WinGames[GameCategory::SharedDevice];
    // With 12 wins, 4 of them on a shared device, 8 count: the achievement for 5 is complete and
    // the one for 10 is not begun.
    reportSeries(wins, WinGames, AchievementWinGames);
    // Uses the best rating, so a later drop does not hold back an achievement already earned.
    reportSeries(Statistics.RatingMax, RatingGames, AchievementRating);
}

void GooglePlayInit::reportStanding() const {
    if (Statistics.NumberGamesAll() <= 0) return;
    ReportScore(Statistics.Rating, 0);
    AddProgress();
}

void GooglePlayInit::ShowAchievementsUI() {
    Utilities::attempt([] { client().showAchievements(); });
}

void GooglePlayInit::ShowLeaderboardUI() {
    Utilities::attempt([] { client().showLeaderboard(); });
}

} // namespace Tessavon
