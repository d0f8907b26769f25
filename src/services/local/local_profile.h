#pragma once

#include "services/game_service/game_service_client.h"

#include <map>
#include <set>

namespace Tessavon {

/// What a player has earned, by the configured ids.
struct ProfileRecords {
    std::map<std::string, int> bestScores;
    std::set<std::string> unlocked;
};

/// The game service as a file in the data folder. Signing in opens the profile, or makes it.
class LocalProfile final : public GameServiceClient {
public:
    static constexpr const char* fileName = "profile.json";

    /// Fails only if there is no profile and none can be written.
    void signIn(SignInAnswer answer) override;
    bool signedIn() const override { return signedIn_; }
    std::string displayName() const override;

    /// A lower score than the best is not kept, and an achievement is never locked again.
    void reportScore(const std::string& leaderboard, int score) override;
    void reportProgress(const std::string& achievement, int percent) override;

    void showAchievements() override;
    void showLeaderboard() override;

private:
    bool save() const;

    ProfileRecords records_;
    bool signedIn_ = false;
};

} // namespace Tessavon
