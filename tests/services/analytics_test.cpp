/*
 * Covers the analytics set-up at the start of the app and the client that writes events to a local
 * file. The first fixture runs the Analytics component through whole starts, with stored records
 * carrying over from one to the next, and looks at the player id, the saved game and the calls a
 * scripted client received. The second uses EventFile and reads its file back as one JSON value
 * per line. Both set the clock through date, on which ids, time stamps and sessions depend.
 */
#include "nrbf/serialize.h"
#include "services/analytics/analytics.h"
#include "services/local/event_file.h"
#include "services/services_fixture.h"
#include "state/records/record_file.h"
#include "state/records/settings_records.h"
#include "state/sample_records.h"
#include "state/save.h"
#include "state/settings.h"
#include "state/statistics.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <set>

namespace Tessavon {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class AnalyticsStart : public ServicesTest {
protected:
    /// Returns when the set-up is over, which the component's end waits for.
    void startApp() {
        resetProcessState();
        Analytics& component = add<Analytics>();
        runFrame();
        component.object().destroy();
        runFrame();
    }

    void setLocalTime(std::tm time) {
        // A negative value lets mktime work out whether daylight saving time applies; a fixed one
        // could shift the hour.
        time.tm_isdst = -1;
        date = DateTime(1s * std::mktime(&time));
    }
};

TEST_F(AnalyticsStart, TheFirstStartMakesThePlayerIdAndSetsUpTheClient) {
    setLocalTime({.tm_sec = 3, .tm_min = 7, .tm_hour = 9, .tm_mday = 5, .tm_mon = 2, .tm_year = 125});
    startApp();
    const std::string id = Settings.idPlayer;
    // Day, month, year, hour, minute and second of the local time, then six more digits. tm_mon
    // counts from 0 and tm_year from 1900, so 2 and 125 give 032025.
    EXPECT_THAT(id, testing::MatchesRegex("05032025090703[0-9]{6}"));
    EXPECT_THAT(analytics->setUp, testing::ElementsAre("collect", "sign_up_method=Google", id, "1800"));

    // An id made anew would now begin with 07 instead of 05.
    date += 48h;
    startApp();
    EXPECT_EQ(Settings.idPlayer, id);
}

// Each would otherwise take the other's seats online, where the id makes the nick name.
TEST_F(AnalyticsStart, InstallsFirstStartedInTheSameSecondHaveIdsOfTheirOwn) {
    std::set<std::string> ids;
    for (int install = 0; install < 3; ++install) {
        // Without the version record the next start counts as a first one. The test leaves the
        // clock alone, so the ids can differ only in their last six digits.
        records::RecordFile<records::SaveVersionGame>::remove();
        startApp();
        ids.insert(Settings.idPlayer);
    }
    EXPECT_EQ(ids.size(), 3);
}

TEST_F(AnalyticsStart, OnlyANewVersionRemovesTheSavedGameAndAllowsTheAutomaticSignInAgain) {
    startApp();
    Save::writeSavedGame(records::samples::game());
    Statistics.AutoAuthenticateGooglePlay = false;
    Statistics.SaveStatistics();
    startApp();
    EXPECT_TRUE(Save::hasSavedGame());
    EXPECT_FALSE(Statistics.AutoAuthenticateGooglePlay);

    // The first two starts ran under the same version and kept everything. This record names
    // another version, which triggers the clean-up, but its player id "17" must survive.
    storeBytes<records::SaveVersionGame>(nrbf::serialize(records::SaveVersionGame{"17", "0.0.1"}));
    startApp();
    EXPECT_FALSE(Save::hasSavedGame());
    EXPECT_TRUE(Statistics.AutoAuthenticateGooglePlay);
    EXPECT_EQ(Settings.idPlayer, "17");
}

TEST_F(AnalyticsStart, AClientThatIsUnavailableOrFailsIsLeftAlone) {
    analytics->dependencies = DependencyStatus::Unavailable;
    startApp();
    // The dependencies remain unavailable for this start as well. Both it and the event must
    // return normally although the client fails.
    analytics->failing = true;
    startApp();
    sendEvent("start_game");

    EXPECT_TRUE(analytics->setUp.empty());
    EXPECT_EQ(log.take("no analytics"), 2);
}

class AnalyticsFile : public ServicesTest {
protected:
    /// A line that is not JSON is listed as discarded.
    std::vector<json> lines() const {
        std::vector<json> entries;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);)
            entries.push_back(json::parse(line, nullptr, /*allow_exceptions=*/false));
        return entries;
    }

    platform::Path path = platform::dataPath(EventFile::fileName);
    // Shares the fixture's clock, so moving date also moves the time stamps and the end of a
    // session.
    EventFile client{serviceClients().now};
};

TEST_F(AnalyticsFile, EventsWaitForCollectionAndASilenceStartsANewSession) {
    client.setUserId("17");
    client.send({"end_game", {{"bot", "human"}, {"rating", 1210}, {"add_rating", 9.5}}});
    EXPECT_FALSE(platform::fileExists(path));

    client.startCollecting();
    client.setUserProperty("sign_up_method", "none");
    // The events fall at 00:30 and 01:01. A silence of exactly 30 minutes still belongs to the old
    // session; 31 minutes begin a new one, named after the time of its first event.
    for (const auto silence : {30min, 31min}) {
        date += silence;
        client.send({"start_game"});
    }

    const std::vector<json> entries = lines();
    // The event held back, the property and the two starts; setting the user id writes no line of
    // its own.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], json::parse(R"({"time": "2025-03-05T00:00:00Z", "session": "2025-03-05T00:00:00Z",
        "user": "17", "event": "end_game", "parameters": {"bot": "human", "rating": 1210, "add_rating": 9.5}})"));
    EXPECT_EQ(entries[1]["property"], "sign_up_method");
    EXPECT_EQ(entries[2]["session"], "2025-03-05T00:00:00Z");
    EXPECT_EQ(entries[3]["session"], "2025-03-05T01:01:00Z");
}

TEST_F(AnalyticsFile, TheInstanceIdAndTheEventsLastUntilAReset) {
    // The app gets a client of its own on the same file, so the fixture's client can give the same
    // instance id only through what is stored.
    serviceClients().analytics = std::make_shared<EventFile>(serviceClients().now);
    serviceClients().analytics->startCollecting();
    Analytics::sendScore(42);
    const std::string id = Analytics::instanceId();
    EXPECT_EQ(client.instanceId(), id);

    Analytics::resetData();
    Analytics::sendLevelUp(2);

    EXPECT_NE(Analytics::instanceId(), id);
    // The score sent earlier is gone, while collecting goes on without another startCollecting.
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines().front()["event"], "level_up");
}

TEST_F(AnalyticsFile, ATornLineSpoilsNoOtherAndTheOldestLinesMakeRoom) {
    // The file ends in the middle of a line with no line break, so the next event has to begin a
    // line of its own to be readable.
    platform::writeFile(path, R"({"event": "to)");
    client.startCollecting();
    // With its other fields each line takes a little over a quarter of the limit, so three fit and
    // a fourth does not. Of the five events, the third to the fifth remain.
    const std::string bulk(EventFile::sizeLimit / 4, 'x');
    client.send({"first", {{"bulk", bulk}}});
    EXPECT_EQ(lines().back()["event"], "first");

    for (const char* name : {"second", "third", "fourth", "fifth"})
        client.send({name, {{"bulk", bulk}}});

    EXPECT_LE(std::filesystem::file_size(path), EventFile::sizeLimit);
    EXPECT_EQ(lines().front()["event"], "third");
    EXPECT_EQ(lines().back()["event"], "fifth");
}

} // namespace
} // namespace Tessavon
