#pragma once

#include <functional>
#include <string>

namespace Tessavon {

enum class SignInStatus { Success, Canceled, InternalError, Unavailable };

/// What the game needs of a service that keeps a player's scores and achievements. Main thread only.
class GameServiceClient {
public:
    using SignInAnswer = std::function<void(SignInStatus)>;

    /// The progress of an achievement that is unlocked.
    static constexpr int complete = 100;

    virtual ~GameServiceClient() = default;

    virtual void signIn(SignInAnswer answer) = 0;
    virtual bool signedIn() const = 0;
    virtual std::string displayName() const = 0;

    virtual void reportScore(const std::string& leaderboard, int score) = 0;
    virtual void reportProgress(const std::string& achievement, int percent) = 0;

    /// These open the service's own screens.
    virtual void showAchievements() = 0;
    virtual void showLeaderboard() = 0;
};

} // namespace Tessavon
