#pragma once

#include "services/analytics/analytics_client.h"
#include "services/clients.h"

#include <mutex>

namespace Tessavon {

/// Keeps events and user properties in the data folder, one JSON object a line; the oldest lines make room
/// for new ones. Nothing is written before collection starts. A failed write is logged and tried again with
/// the next line.
class EventFile final : public AnalyticsClient {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr const char* idFileName = "analytics.id";
    static constexpr std::size_t sizeLimit = std::size_t{64} << 10;

    explicit EventFile(Calendar calendar) : calendar_(std::move(calendar)) {}

    /// All that it needs is the data folder.
    DependencyStatus checkDependencies() override;
    void startCollecting() override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void setUserId(const std::string& id) override;
    void setSessionTimeout(std::chrono::seconds timeout) override;
    void send(const AnalyticsEvent& event) override;
    /// Drawn when it is first asked for. Throws `platform::FileError` if it cannot be kept.
    std::string instanceId() override;
    void reset() override;

private:
    // These two need the lock.
    void append(const std::string& line);
    void flush();

    Calendar calendar_;
    std::mutex lock_;
    bool collecting_ = false;
    std::string unwritten_;
    std::string userId_;
    std::chrono::seconds sessionTimeout_ = std::chrono::minutes(30);
    DateTime sessionStart_;
    DateTime lastEvent_;
};

} // namespace Tessavon
