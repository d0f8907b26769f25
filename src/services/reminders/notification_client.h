#pragma once

#include "services/clients.h"

#include <string>

namespace Tessavon {

/// A kind of notification that the player can switch off as a whole. It has no badge, light or vibration.
struct NotificationChannel {
    enum class Importance { Normal, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Normal;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

enum class NotificationStatus { Scheduled, Delivered, Unknown, Unavailable };

/// Shows notifications at set times. Their ids are never 0. Main thread only.
class NotificationClient {
public:
    virtual ~NotificationClient() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual NotificationStatus status(int id) = 0;
    /// Gives the id of the new notification.
    virtual int schedule(const Notification& notification) = 0;
    virtual void reschedule(int id, const Notification& notification) = 0;
    virtual void cancel(int id) = 0;
};

} // namespace Tessavon
