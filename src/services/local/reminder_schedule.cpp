/*
 * Holds no schedule in memory: each call reads the file, and the changing ones write it back whole
 * through `changeSchedule`. Whether a reminder is delivered is worked out on reading, by comparing
 * its time with the calendar. The stored types mirror the client's, with the member names as keys
 * in the file.
 */
#include "services/local/reminder_schedule.h"

#include "services/local/service_file.h"

namespace Tessavon {
namespace {

struct StoredChannel {
    std::string name;
    std::string description;
    bool important = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredChannel, name, description, important)

struct StoredReminder {
    int id = 0;
    bool delivered = false;
    std::int64_t fireTime = 0; ///< Seconds since 1970.
    std::string channel, title, text, smallIcon, largeIcon;
};
// Each of these keys is required on reading. Adding or renaming a member makes older files fail to
// parse, and they are then set aside with all their reminders.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredReminder, id, delivered, fireTime, channel, title, text, smallIcon,
                                   largeIcon)

struct Schedule {
    std::map<std::string, StoredChannel> channels;
    std::vector<StoredReminder> reminders;

    // The pointer leads into `reminders`, so adding or erasing one can invalidate it. Null means
    // that the id is unknown.
    StoredReminder* find(int id) {
        const auto found = std::ranges::find(reminders, id, &StoredReminder::id);
        return found == reminders.end() ? nullptr : &*found;
    }

    // The smallest unused id from 1 up: with 1, 2 and 4 taken it gives 3. Delivered reminders keep
    // theirs, while cancelling frees an id for reuse.
    int freeId() {
        int id = 1;
        while (find(id))
            ++id;
        return id;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Schedule, channels, reminders)

StoredReminder stored(int id, const Notification& from) {
    const std::int64_t fireTime = from.fireTime.time_since_epoch().count();
    return {id, false, fireTime, from.channel, from.title, from.text, from.smallIcon, from.largeIcon};
}

Schedule readSchedule(DateTime now) {
    // A mark already in the file stays even if the clock is set back, since `|=` only ever sets
    // it. A reminder due exactly now counts as delivered.
    auto schedule = readServiceFile<Schedule>(ReminderSchedule::fileName);
    for (StoredReminder& reminder : schedule.reminders)
        reminder.delivered |= reminder.fireTime <= now.time_since_epoch().count();
    return schedule;
}

// Runs `change` before it returns, so callers may capture locals by reference. Marks newly set by
// the read are written along with the change.
void changeSchedule(DateTime now, const std::function<void(Schedule&)>& change) {
    Schedule schedule = readSchedule(now);
    change(schedule);
    writeServiceFile(ReminderSchedule::fileName, schedule);
}

} // namespace

void ReminderSchedule::registerChannel(const NotificationChannel& channel) {
    const bool important = channel.importance == NotificationChannel::Importance::High;
    changeSchedule(calendar_(), [&](Schedule& schedule) {
        // Registering an id again replaces its channel.
        schedule.channels[channel.id] = {channel.name, channel.description, important};
    });
}

NotificationStatus ReminderSchedule::status(int id) {
    // Works on a copy that is not written back, so asking changes nothing in the file.
    Schedule schedule = readSchedule(calendar_());
    const StoredReminder* reminder = schedule.find(id);
    if (!reminder) return NotificationStatus::Unknown;
    return reminder->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

int ReminderSchedule::schedule(const Notification& notification) {
    int id = 0;
    changeSchedule(calendar_(), [&](Schedule& schedule) {
        id = schedule.freeId();
        schedule.reminders.push_back(stored(id, notification));
    });
    return id;
}

void ReminderSchedule::reschedule(int id, const Notification& notification) {
    changeSchedule(calendar_(), [&](Schedule& schedule) {
        // The replacement keeps the id and starts undelivered, so a reminder that has fired can be
        // used again. An unknown id changes no reminder.
        if (StoredReminder* reminder = schedule.find(id)) *reminder = stored(id, notification);
    });
}

void ReminderSchedule::cancel(int id) {
    changeSchedule(calendar_(), [id](Schedule& schedule) {
        std::erase_if(schedule.reminders, [id](const StoredReminder& reminder) { return reminder.id == id; });
    });
}

} // namespace Tessavon
