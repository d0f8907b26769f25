/*
 * Gives the service tests a date of their own, analytics that record, and a world that moves in
 * fixed frames. The constructor sets the clients before the test body runs, so components added
 * later find them.
 */
#pragma once

#include "services/analytics/analytics_client.h"
#include "services/clients.h"
#include "state/state_fixture.h"
#include "support/remote_settings.h"

namespace Tessavon {

/// Remembers what it is told. Read it only while no set-up is running.
struct RecordedAnalytics final : AnalyticsClient {
    DependencyStatus dependencies = DependencyStatus::Available;
    std::vector<std::string> setUp;
    std::vector<AnalyticsEvent> events;
    // Makes the dependency check and send() throw; a refused event is not recorded.
    bool failing = false;

    DependencyStatus checkDependencies() override {
        if (failing) throw std::runtime_error("no analytics");
        return dependencies;
    }
    void startCollecting() override { setUp.emplace_back("collect"); }
    void setUserProperty(const std::string& name, const std::string& value) override {
        setUp.push_back(name + '=' + value);
    }
    void setUserId(const std::string& id) override { setUp.push_back(id); }
    void setSessionTimeout(std::chrono::seconds timeout) override {
        setUp.push_back(std::to_string(timeout.count()));
    }
    std::string instanceId() override { return "recorded"; }
    void reset() override {}
    void send(const AnalyticsEvent& event) override {
        if (failing) throw std::runtime_error("no analytics");
        events.push_back(event);
    }
};

/// A first start with the local clients, but for a date that the test sets and recorded analytics.
class ServicesTest : public StateTest {
protected:
    /// Floats add these up exactly.
    static constexpr double frameSeconds = 0.25;

    ServicesTest() {
        // Reads date at each call, so changing it is seen at once. It holds this, so it must not
        // be called once the fixture is gone.
        serviceClients().now = [this] { return date; };
        serviceClients().analytics = analytics;
    }

    // Each call makes a new object. Keep a Ref instead of the reference where the component may
    // destroy itself.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return world.objects.create("Service").add<T>(std::forward<Arguments>(arguments)...);
    }

    void pass(double seconds) {
        // Part frames are dropped: 1 second runs four frames, 0.1 none. The date does not move.
        for (int left = static_cast<int>(seconds / frameSeconds); left > 0; --left)
            runFrame();
    }
    void runFrame() { world.runFrame(frameSeconds); }

    DateTime date = std::chrono::sys_days(std::chrono::March / 5 / 2025);
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
};

} // namespace Tessavon
