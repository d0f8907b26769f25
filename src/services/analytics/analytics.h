#pragma once

#include "engine/task.h"
#include "engine/vocabulary.h"
#include "services/analytics/analytics_client.h"

#include <atomic>
#include <optional>

namespace Tessavon {

/// Runs once when the app starts: checks the app's version, makes the player id and sets up the analytics
/// client on a background thread.
class Analytics final : public Component {
public:
    std::atomic<DependencyStatus> dependencyStatus = DependencyStatus::Unavailable;
    std::atomic<bool> firebaseInitialized = false; ///< The client has been set up.

    /// After a change of version, removes the saved game and turns the automatic sign-in back on. Gives a new
    /// install its player id.
    static void LoadVersion();

    // Ready-made calls, for trying a client out. A client that fails is logged.
    static void sendLogin();
    /// `share` runs from 0 to 1.
    static void sendProgress(double share);
    static void sendScore(int score);
    static void sendGroupJoin(std::string group);
    static void sendLevelUp(int level);
    static void resetData();
    /// Empty if the client fails.
    static std::string instanceId();

private:
    void onCreate() override { LoadVersion(); }
    void onFirstFrame() override;
    void setUp(AnalyticsClient& client, const std::string& playerId);

    // Last, so that its end is waited for while the fields that it writes are still there.
    std::optional<engine::Task<bool>> setUp_;
};

} // namespace Tessavon
