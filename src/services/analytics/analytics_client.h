#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tessavon {

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    std::string name;
    std::vector<Parameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

enum class DependencyStatus { Available, Unavailable };

/// Where analytics events go. Every call must be safe on any thread.
class AnalyticsClient {
public:
    static constexpr const char* signUpMethodProperty = "sign_up_method";

    virtual ~AnalyticsClient() = default;

    /// Checks what the client needs, and mends it where it can. May take long.
    virtual DependencyStatus checkDependencies() = 0;
    virtual void startCollecting() = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setUserId(const std::string& id) = 0;
    /// A longer silence between two events starts a new session.
    virtual void setSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void send(const AnalyticsEvent& event) = 0;
    /// Names this install's stream of events, without naming the player.
    virtual std::string instanceId() = 0;
    /// Forgets what has been collected, and the instance id with it.
    virtual void reset() = 0;
};

/// Sends an event through the world's client. A failure is logged and goes no further.
void sendEvent(std::string name, std::vector<AnalyticsEvent::Parameter> parameters = {});

} // namespace Tessavon
