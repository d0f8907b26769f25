#pragma once

#include "engine/vocabulary.h"
#include "services/game_service/game_service_client.h"
#include "utilities/kept_once.h"

namespace Tessavon {

enum class SignInStage { SignedOut = 0, SigningIn = 1, SignedIn = 2 };

/// The game's side of the game service: sign-in, the leaderboard and the achievements. The first one lasts
/// the whole run. A client that fails is logged and stops nothing.
class GooglePlayInit final : public Utilities::KeptOnce<GooglePlayInit> {
public:
    static constexpr int achievementsInSeries = 10;
    using Thresholds = Array<int, achievementsInSeries>;
    using Ids = Array<std::string, achievementsInSeries>;

    /// The wins, and the best ratings, that unlock an achievement each.
    static constexpr Thresholds WinGames{5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000};
    static constexpr Thresholds RatingGames{1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200};

    // The configured ids.
    Array<std::string, 1> Leaderboard;
    Ids AchievementWinGames;
    Ids AchievementRating;

    SignInStage stageAuthenticate = SignInStage::SignedOut;
    std::string UserName;

    GooglePlayInit();
    /// Made now if no scene has brought one.
    static GooglePlayInit& Instance() { return instanceOrNew("GooglePlayInit"); }

    /// Whether the client counts the player as signed in, which outlasts a `SignOut`.
    static bool signedIn();
    /// Signs in; if `automatic`, only when the player allows that and has finished a counted game.
    void Authenticate(bool automatic);
    /// Turns the automatic sign-in off. The client is not told.
    void SignOut();
    /// The player's name on the service, or the last one known.
    const std::string& GetUserName();

    /// These two do nothing unless the player is signed in.
    void ReportScore(int rating, int leaderboard) const;
    void AddProgress() const;
    /// Reports the rating and the achievements that the player has, once a counted game gave them any. A
    /// game that ends while the player is signed out reaches the service only so, at the next sign-in.
    void reportStanding() const;

    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();

private:
    void onKept() override { Authenticate(true); }
    void onSpare() override { Authenticate(true); }
};

} // namespace Tessavon
