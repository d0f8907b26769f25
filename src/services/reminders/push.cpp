/*
 * Moves the reminders to new times counted from now, and finds the earlier ones by the ids kept in
 * the preferences. On Android the first frame calls `goAndroid`, which registers the channel and
 * then has `AddPushAndroid` move or replace each reminder.
 */
#include "services/reminders/push.h"

#include "localization/localization_manager.h"
#include "platform/preferences.h"
#include "services/reminders/notification_client.h"
#include "utilities/attempt.h"

namespace Tessavon {
namespace {

Notification reminderIn(double hours) {
    const std::chrono::duration<double, std::chrono::hours::period> delay(hours);
    return {.channel = Push::idPush,
            .title = LocalizationManager::Localize("Push.Tittle_0"),
            .text = LocalizationManager::Localize("Push.Text_0"),
            .smallIcon = "icon_small",
            .largeIcon = "icon_0",
            .fireTime = serviceClients().now() + std::chrono::round<std::chrono::seconds>(delay)};
}

} // namespace

void Push::onFirstFrame() {
    if (serviceClients().android) goAndroid();
}

void Push::goAndroid() {
    Utilities::attempt([this] {
        // The channel comes first, because Android does not show a notification whose channel is
        // not registered.
        serviceClients().notifications->registerChannel(
            {idPush, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
        // Each delay is an hour short of whole days: 24 - 1, 48 - 1 and 168 - 1.
        AddPushAndroid("idPush_0", 23);
        AddPushAndroid("idPush_1", 47);
        AddPushAndroid("idPush_2", 167);
    });
}

void Push::AddPushAndroid(const std::string& id, double hours) {
    NotificationClient& client = *serviceClients().notifications;
    const Notification reminder = reminderIn(hours);
    const int stored = platform::preferences::getInt(id);
    const NotificationStatus status = client.status(stored);
    if (status == NotificationStatus::Scheduled) {
        client.reschedule(stored, reminder);
        identifier = stored;
    } else {
        // A delivered reminder is cancelled before its successor is scheduled. With an unknown or
        // unavailable status there is nothing to cancel, and the kept id is simply replaced.
        if (status == NotificationStatus::Delivered) client.cancel(stored);
        identifier = client.schedule(reminder);
    }
    // `schedule` gives a new id, which the next start needs in order to move this reminder.
    platform::preferences::setInt(id, identifier);
}

} // namespace Tessavon
