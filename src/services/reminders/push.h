#pragma once

#include "utilities/kept_once.h"

#include <string>

namespace Tessavon {

/// Keeps three reminders scheduled, about a day, two days and a week ahead. On Android every start moves them
/// on, so that only a player who stays away sees them. The first one lasts the whole run.
class Push final : public Utilities::KeptOnce<Push> {
public:
    static constexpr const char* idPush = "channel_id"; ///< The channel of the reminders.

    int identifier = 0; ///< The id of the reminder that was scheduled last.

    /// Schedules all three from now, in the current language. A client that fails is logged.
    void goAndroid();
    /// Schedules or moves the reminder whose id is kept under the preference `id`.
    void AddPushAndroid(const std::string& id, double hours);

private:
    void onFirstFrame() override;
};

} // namespace Tessavon
