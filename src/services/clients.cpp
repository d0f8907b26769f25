/*
 * Gives a world its set of service clients, filled with the local ones at first.
 */
#include "services/clients.h"

#include "engine/world.h"
#include "services/local/event_file.h"
#include "services/local/house_ads.h"
#include "services/local/local_profile.h"
#include "services/local/no_store.h"
#include "services/local/reminder_schedule.h"

namespace Tessavon {
namespace {

DateTime systemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

} // namespace

ServiceClients::ServiceClients() : now(systemTime) {
    // Reads `now` at each call, so a clock put there later also serves the two clients below. It
    // keeps this object's address, which must stay valid for as long as they use it.
    const Calendar calendar = [this] { return now(); };
    adsGoogle = adsYandex = std::make_shared<HouseAds>();
    analytics = std::make_shared<EventFile>(calendar);
    gameService = std::make_shared<LocalProfile>();
    review = std::make_shared<NoStore>();
    notifications = std::make_shared<ReminderSchedule>(calendar);
}

ServiceClients& serviceClients() {
    return engine::world().service<ServiceClients>();
}

} // namespace Tessavon
