#pragma once

#include "services/reminders/notification_client.h"

namespace Tessavon {

/// Keeps the notifications, with their ids and states, in the data folder. Nothing shows them: one whose time
/// has passed counts as delivered.
class ReminderSchedule final : public NotificationClient {
public:
    static constexpr const char* fileName = "reminders.json";

    explicit ReminderSchedule(Calendar calendar) : calendar_(std::move(calendar)) {}

    void registerChannel(const NotificationChannel& channel) override;
    NotificationStatus status(int id) override;
    int schedule(const Notification& notification) override;
    void reschedule(int id, const Notification& notification) override;
    void cancel(int id) override;

private:
    Calendar calendar_;
};

} // namespace Tessavon
