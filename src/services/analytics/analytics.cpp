/*
 * Loads the version and the player id when the component is created, then sets up the analytics
 * client in a task that starts on the first frame. The task works on its own copy of the id and
 * does not read `Settings`. The ready-made calls build on `sendEvent` or guard the client
 * themselves.
 */
#include "services/analytics/analytics.h"

#include "platform/version.h"
#include "services/clients.h"
#include "state/base.h"
#include "state/save.h"
#include "state/settings.h"
#include "state/statistics.h"
#include "utilities/attempt.h"

#include <fmt/chrono.h>

#include <random>

namespace Tessavon {
namespace {

constexpr std::chrono::minutes sessionTimeout{30};

// Expects the statistics to be loaded, because it changes one field and then saves them.
void adoptNewVersion() {
    Save::removeSavedGame();
    Settings.SaveVersion();
    Statistics.AutoAuthenticateGooglePlay = true;
    Statistics.SaveStatistics();
}

/// The date and time of the first start, to the second, and six random digits, so that two installs
/// started in the same second still differ: the online nick name, and with it every seat, is made from it.
std::string newPlayerId() {
    constexpr std::uint32_t randomRange = 1'000'000;
    const std::time_t now = std::chrono::system_clock::to_time_t(serviceClients().now());
    std::random_device source;
    // The remainder is padded to six digits, so 42 becomes 000042 and follows the 14 digits of the
    // local time.
    return fmt::format("{:%d%m%Y%H%M%S}{:06}", fmt::localtime(now), source() % randomRange);
}

} // namespace

void Analytics::LoadVersion() {
    Settings.LoadVersion();
    Statistics.LoadStatistics();
    if (Settings.version != platform::appVersion()) adoptNewVersion();
    // The value "0" marks an install without an id. Any other id is kept, also when the version
    // has changed.
    if (Settings.idPlayer == "0") {
        Settings.idPlayer = newPlayerId();
        Settings.SaveVersion();
    }
}

void Analytics::onFirstFrame() {
    // Copies the shared pointer, so the client outlives a replacement in `serviceClients` while
    // the task runs.
    auto work = [this, client = serviceClients().analytics, playerId = Settings.idPlayer] {
        return Utilities::attempt([&] { setUp(*client, playerId); });
    };
    Utilities::attempt([&] { setUp_.emplace(std::move(work)); });
}

void Analytics::setUp(AnalyticsClient& client, const std::string& playerId) {
    dependencyStatus = client.checkDependencies();
    if (dependencyStatus != DependencyStatus::Available) return;
    client.startCollecting();
    client.setUserProperty(AnalyticsClient::signUpMethodProperty, std::string(BaseState::TypeMarket));
    client.setUserId(playerId);
    client.setSessionTimeout(sessionTimeout);
    // Set last, so that a reader who sees true knows that the calls above have returned. It stays
    // false if one of them throws.
    firebaseInitialized = true;
}

void Analytics::sendLogin() {
    sendEvent("login");
}

void Analytics::sendProgress(double share) {
    sendEvent("progress", {{"share", share}});
}

void Analytics::sendScore(int score) {
    // The variant holds the score as `std::int64_t`, since turning an int into a double would be a
    // narrowing conversion.
    sendEvent("score", {{"score", score}});
}

void Analytics::sendGroupJoin(std::string group) {
    sendEvent("group_join", {{"group", std::move(group)}});
}

void Analytics::sendLevelUp(int level) {
    sendEvent("level_up", {{"level", level}});
}

void Analytics::resetData() {
    Utilities::attempt([] { serviceClients().analytics->reset(); });
}

std::string Analytics::instanceId() {
    std::string id;
    Utilities::attempt([&] { id = serviceClients().analytics->instanceId(); });
    return id;
}

} // namespace Tessavon
