#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Tessavon {

class AdClient;
class AnalyticsClient;
class GameServiceClient;
class NotificationClient;
class ReviewClient;

using DateTime = std::chrono::sys_seconds;
/// Tells the date and time. Safe on any thread.
using Calendar = std::function<DateTime()>;

/// What stands behind the services of a world. It starts with the clients of `services/local`, which keep
/// everything on the player's machine. Replace a client before the components that use it come alive.
struct ServiceClients {
    ServiceClients();

    Calendar now;
    /// Whether the game runs on Android, the only system on which a start schedules reminders.
    bool android = false;

    std::shared_ptr<AdClient> adsGoogle; ///< Serves the network "Ads_google".
    std::shared_ptr<AdClient> adsYandex; ///< Serves the network "Ads_yandex".
    std::shared_ptr<AnalyticsClient> analytics;
    std::shared_ptr<GameServiceClient> gameService;
    std::shared_ptr<ReviewClient> review;
    std::shared_ptr<NotificationClient> notifications;
};

ServiceClients& serviceClients();

} // namespace Tessavon
