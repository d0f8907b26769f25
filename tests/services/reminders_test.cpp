/*
 * Checks for when the three reminders are set, by reading the file that the local schedule writes.
 * The tests move the fixture's date by hand, and the hours left are counted from it.
 */
#include "localization/localization_manager.h"
#include "platform/preferences.h"
#include "services/local/reminder_schedule.h"
#include "services/reminders/push.h"
#include "services/services_fixture.h"

#include <nlohmann/json.hpp>

namespace Tessavon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Reminders : public ServicesTest {
protected:
    void startApp() {
        if (Push* earlier = Push::instance()) earlier->object().destroy();
        add<Push>();
        runFrame();
    }

    /// In how many hours the reminder of each preference fires. No others may be stored.
    std::vector<int> hoursAhead() const {
        const auto reminders = nlohmann::json::parse(platform::readFileOrThrow(file)).at("reminders");
        EXPECT_EQ(reminders.size(), 3);
        std::vector<int> hours;
        for (const char* key : {"idPush_0", "idPush_1", "idPush_2"}) {
            // Finds each reminder by the id in the preferences, so the order in the file does not
            // matter and a missing one makes the result shorter.
            for (const auto& reminder : reminders) {
                if (reminder["id"] != platform::preferences::getInt(key)) continue;
                EXPECT_EQ(reminder["delivered"], false);
                EXPECT_EQ(reminder["title"], LocalizationManager::Localize("Push.Tittle_0"));
                // The file holds seconds since the epoch. The division drops part hours, so 23
                // hours and 59 minutes count as 23.
                hours.push_back((DateTime(1s * reminder["fireTime"].get<std::int64_t>()) - date) / 1h);
            }
        }
        return hours;
    }

    platform::Path file = platform::dataPath(ReminderSchedule::fileName);
};

TEST_F(Reminders, OnAndroidEveryStartMovesAllThreeOn) {
    serviceClients().android = true;
    // Each absence counts from the start before it, which set the reminders anew: after 10 hours
    // the first still waits, after 30 it has been delivered.
    for (const auto absence : {0h, 10h, 30h, 500h}) {
        date += absence;
        const int first = platform::preferences::getInt("idPush_0");
        EXPECT_EQ(serviceClients().notifications->status(first) == NotificationStatus::Delivered,
                  absence > 23h);
        startApp();
        EXPECT_THAT(hoursAhead(), ElementsAre(23, 47, 167));
    }
}

TEST_F(Reminders, ElsewhereOnlyAChangeOfLanguageSchedulesThemEvenOverADamagedFile) {
    startApp();
    EXPECT_FALSE(platform::fileExists(file));
    Push::instance()->goAndroid();

    // Valid JSON, but with text where the id should be a number.
    platform::writeFile(file, R"({"reminders": [{"id": "one"}]})");
    LocalizationManager::setLanguage("Korean");
    Push::instance()->goAndroid();

    EXPECT_THAT(hoursAhead(), ElementsAre(23, 47, 167));
    EXPECT_EQ(log.take("is damaged"), 1);
}

} // namespace
} // namespace Tessavon
