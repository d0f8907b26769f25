/*
 * Runs UpdateTables against a local web server and checks which tables it requests, what it logs
 * and what TablesManager holds afterwards. A test first stores tables locally, among them
 * "update_tables", whose rows tell where each table is served and at which version. It then queues
 * replies, lets a new updater work until it is idle, and compares the server's requests, the log
 * and the stored values. Versions travel in the first header cell, so "Index#2" marks a table as
 * version 2.
 */
#include "platform/preferences.h"
#include "platform/version.h"
#include "support/web_server.h"
#include "utilities/data_fixture.h"
#include "utilities/tables/table_cache.h"
#include "utilities/tables/tables_manager.h"
#include "utilities/tables/update_tables.h"

#include <fmt/format.h>

namespace Utilities {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct UpdateTablesTest : DataTest {
    // The stored app version has to match the running one, or the updater would drop the tables
    // that a test stores, as the last test shows. Every test starts with "prices" at version 1.
    UpdateTablesTest() {
        platform::preferences::setString("game_version", platform::appVersion());
        store("prices", "Index#1,Parameter\nfish,old");
    }

    static void store(const std::string& name, const std::string& text) {
        CSVTable table;
        table.SetText(text);
        TablesManager::UpdateTable(name, table);
    }

    /// A list of tables, by name and offered version, that are served at /book/<name>.
    std::string list(int version, const std::vector<std::pair<std::string, std::string>>& tables) const {
        std::string text = fmt::format("Index#{},Url,Table_id,Sheet_id,Version\n", version);
        // Doubled braces survive the formatting, so the row for "prices" at version 2 reads
        // prices,<address>/{0}/{1},book,prices,2. The updater fills the two places from Table_id
        // and Sheet_id, which gives /book/prices.
        for (const auto& [name, offered] : tables)
            text += fmt::format("{0},{1}/{{0}}/{{1}},book,{0},{2}\n", name, server.address(), offered);
        return text;
    }

    // Each call adds a new updater on a new object, so a test can run several passes over the same
    // stored tables.
    void update(platform::HttpLimits limits = {.bytes = 2000}) {
        auto& updater = create().add<UpdateTables>(limits);
        support::awaitBackgroundWork([&] { return !updater.updating(); });
    }

    static std::string fishIn(const std::string& table) {
        return TablesManager::GetString(table, "fish", "Parameter");
    }

    support::WebServer server;
};

TEST_F(UpdateTablesTest, ANewListBringsNewVersionsOnce) {
    store("update_tables", list(1, {{"update_tables", "1"}, {"prices", "1"}}));
    // The stored list names itself, so the pass asks for the list first and then follows the rows
    // of the new one: "prices" is offered at 2 against the stored 1, and "daily" has no version at
    // all.
    server.reply("/book/update_tables", list(2, {{"prices", "2"}, {"update_tables", "2"}, {"daily", ""}}));
    // The line ends are CRLF here, and the value read back below must be "new" without a carriage
    // return.
    server.reply("/book/prices", "Index#2,Parameter\r\nfish,new\r\n");
    server.reply("/book/daily", "Index,Parameter\nfish,fresh");
    update();
    EXPECT_THAT(server.takeRequests(), ElementsAre("/book/update_tables", "/book/prices", "/book/daily"));
    EXPECT_EQ(log.take("Update of table \"prices\" completed"), 1);
    TablesManager::Reset();
    EXPECT_EQ(fishIn("prices"), "new");
    EXPECT_EQ(fishIn("daily"), "fresh");

    log.take("");
    update();
    // "prices" is now stored at the offered version 2 and is left alone. The list and the table
    // without a version are requested again in every pass.
    EXPECT_THAT(server.takeRequests(), ElementsAre("/book/update_tables", "/book/daily"));
    EXPECT_EQ(log.take("Sync was successful: "), 2);
    EXPECT_EQ(log.take("completed"), 1);
}

TEST_F(UpdateTablesTest, AUselessReplyLeavesTheTableAndThePassGoesOn) {
    struct Case {
        std::string body;
        int status;
        std::string logged;
    };
    const std::string good = "Index#2,Parameter\nfish,new";
    // An offered version that is no number, as "two", leads to no request. "next" has no version
    // and is fetched each time, which proves that the pass outlives the bad reply before it.
    store("update_tables", list(1, {{"prices", "2"}, {"unreadable", "two"}, {"next", ""}}));
    server.reply("/book/next", "Index,Parameter");
    // No case changes the stored table, so "prices" stays at 1 and is offered at 2 again for the
    // next one. A 503 spoils even a good body, a byte order mark hides the expected start, and the
    // last body has 26 + 2000 bytes against the limit of 2000.
    for (const auto& [body, status, logged] : {
             Case{"Index#1,Parameter\nfish,new", 200, "Sync was successful: prices"},
             Case{good, 503, "error: 503"},
             Case{"<html>Sign in</html>", 200, "No access to server: prices"},
             Case{"", 200, "No access to server: prices"},
             Case{"\uFEFF" + good, 200, "No access to server: prices"},
             Case{"Index#x,Parameter\nfish,new", 200, "Table prices is not updated"},
             Case{"Index#1234567890123,Parameter\nfish,new", 200, "does not parse"},
             Case{good + std::string(2000, '\n'), 200, "larger than"},
         }) {
        server.reply("/book/prices", body, status);
        update();
        EXPECT_EQ(fishIn("prices"), "old") << logged;
        EXPECT_EQ(VersionTables::GetVersion("prices"), 1) << logged;
        // Three cases log the same text and each expects a count of 1, so take has to consume the
        // lines it counts.
        EXPECT_EQ(log.take(logged), 1) << logged;
        EXPECT_THAT(server.takeRequests(), ElementsAre("/book/prices", "/book/next"));
    }
}

TEST_F(UpdateTablesTest, AStalledDownloadTimesOutOrIsAbandoned) {
    store("update_tables", list(1, {{"prices", "2"}}));
    server.stall("/book/prices");
    update({.time = 50ms});
    EXPECT_EQ(log.take("timed out"), 1);

    // With a limit of 24 hours only disabling the component can end this download. The helper
    // update() is no use here, as it would wait for the stalled reply.
    auto& updater = create().add<UpdateTables>(platform::HttpLimits{.time = 24h});
    runFrames(3);
    updater.setEnabled(false);
    runFrames(1);
    EXPECT_FALSE(updater.updating());
    EXPECT_EQ(fishIn("prices"), "old");
}

TEST_F(UpdateTablesTest, AnotherAppVersionGoesBackToTheShippedTablesWhichRequestNothing) {
    store("update_tables", list(5, {{"update_tables", "5"}, {"prices", "1"}}));
    // Had the stored list stayed in use, its own row would have caused a request for
    // /book/update_tables.
    platform::preferences::setString("game_version", "0.9.0");
    update();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(log.lines(), testing::Each(testing::ContainsRegex("^(Remuve save|Loading a table)")));
    // A table that is gone reads as an empty string and as version 0 and does not throw.
    EXPECT_EQ(fishIn("prices"), "");
    EXPECT_EQ(VersionTables::GetVersion("prices"), 0);
    EXPECT_FALSE(UpdateTables::Instance()->CheckUpdateGame());
}

} // namespace
} // namespace Utilities
