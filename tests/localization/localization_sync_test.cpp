/*
 * The tests start the localization again and again on one data folder and follow texts from the
 * shipped sheets, the cache and a local web server into lookups. Parsing and downloads run in the
 * background, so a test waits for a log line before it relies on their outcome. A configuration
 * must be published before the start that is to use it. Damaged caches, failing sheets and stalled
 * servers must leave usable texts behind.
 */
#include "localization/downloader.h"
#include "localization/localization_manager.h"
#include "localization/localization_sync.h"
#include "localization/text_store.h"
#include "nrbf/serialize.h"
#include "platform/version.h"
#include "support/background_work.h"
#include "support/log_watch.h"
#include "support/mutator.h"
#include "support/temporary_data_folder.h"
#include "support/web_server.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Tessavon {
namespace {

using namespace std::literals;
using LocalizationManager::Localize;
using LocalizationManager::readLocalization;
using testing::ElementsAre;
using testing::IsEmpty;

struct SyncTest : testing::Test {
    /// Starts the app anew on the same data folder.
    void start(platform::HttpLimits limits = {.bytes = 1000}) {
        // Lines of an earlier start must not be counted for this one.
        log.take("");
        // The old world is destroyed before the new one is made, as when the app is closed and
        // opened.
        world.emplace(1);
        world->objects.create("Sync").add<LocalizationSync>([this] { ++updateChecks; }, limits);
    }

    void awaitLine(std::string_view line) {
        // The awaited line is taken out of the log, so a later wait needs a new one.
        support::awaitBackgroundWork([&] { return log.take(line) > 0; });
    }

    void publish(std::vector<platform::SpreadsheetConfiguration::Sheet> sheets) {
        // Only the spreadsheet is replaced; the rest of the configuration stays as it was.
        platform::Configuration configuration = platform::configuration();
        configuration.spreadsheet = {server.address(), "book", std::move(sheets)};
        platform::setConfiguration(configuration);
    }

    static std::string tab(int id) {
        return "/spreadsheets/d/book/export?format=csv&gid=" + std::to_string(id);
    }

    /// A cache of `sheetCount` sheets with one text.
    static std::string cacheOf(std::size_t sheetCount, std::string_view version = platform::appVersion()) {
        // The version and the number of sheets can each be made wrong on their own. Just the first
        // sheet is filled, so the count must be at least one. Its text differs from the shipped
        // "Back", which shows where a lookup got its answer.
        SaveDictionary record{std::string(version), SheetList(sheetCount)};
        record.Dictionary[0] = {"Common", {{"English", {{"Common.Back", "Cached"}}}}};
        return nrbf::serialize(record);
    }

    void writeCache(const std::string& bytes) const {
        platform::createFolder(cache.parent_path());
        platform::removeFile(cache); // Truncating it would make the system flush each time.
        // The stream lives for this statement only, so the bytes are written and the file is
        // closed before the next start.
        std::ofstream(cache, std::ios::binary) << bytes;
    }

    support::TemporaryDataFolder data;
    const platform::Path cache = data.path() / "lc/lctd.sv";
    support::LogWatch log;
    support::WebServer server;
    // Declared after the server, the log and the folder, the world is destroyed before them.
    std::optional<engine::World> world;
    int updateChecks = 0;
};

TEST_F(SyncTest, TheFirstStartParsesAndTheNextReadsTheCache) {
    start();
    // On the first start there is no cache, and the texts are not ready at once.
    EXPECT_FALSE(readLocalization());
    EXPECT_EQ(log.take("Sync request"), 0);
    EXPECT_EQ(log.take("Sync ended!"), 1);
    // The cache is complete only now; without this wait the next start might find none.
    awaitLine("Read Resourse Background End");

    start();
    EXPECT_TRUE(readLocalization());
    EXPECT_EQ(Localize("Common.Back"), "Back");
    EXPECT_THAT(log.lines(),
                ElementsAre("Read Save", "Sync started!", "Sync ended!", "Read Dictionary English"));
}

TEST_F(SyncTest, ALookupDuringTheFirstParseLeavesAUsableCache) {
    start();
    // The lookup comes while the background parse may still be running, and both must not add the
    // same texts twice.
    EXPECT_EQ(Localize("Common.Back"), "Back");
    awaitLine("Read Resourse Background End");
    EXPECT_EQ(log.take("repeated"), 0);
    start();
    EXPECT_TRUE(readLocalization());
}

TEST_F(SyncTest, ACacheThatDoesNotMatchIsRebuilt) {
    start();
    const std::size_t count = LocalizationSync::instance()->Sheets.size();
    // Just the cache with the right version and count is used. An older version, one sheet too
    // many or a file cut after 300 bytes brings back the shipped text.
    const std::vector<std::pair<std::string, std::string>> cases = {{cacheOf(count), "Cached"},
                                                                    {cacheOf(count, "0.9.0"), "Back"},
                                                                    {cacheOf(count + 1), "Back"},
                                                                    {cacheOf(count).substr(0, 300), "Back"}};
    for (const auto& [bytes, text] : cases) {
        writeCache(bytes);
        start();
        EXPECT_EQ(Localize("Common.Back"), text);
        // After each case a cache that can be loaded must be in place, also where the old one was
        // refused.
        EXPECT_TRUE(LocalizationManager::LoadStartDictionary());
    }
    // A cache dated fifty years back is refused though its contents are in order.
    std::filesystem::last_write_time(cache, std::filesystem::last_write_time(cache) - 24h * 365 * 50);
    EXPECT_FALSE(LocalizationManager::LoadStartDictionary());
}

TEST_F(SyncTest, ADamagedCacheIsReadOrRefusedWithOneLine) {
    start();
    const std::string sound = cacheOf(LocalizationSync::instance()->Sheets.size());
    // Pieces with zero bytes need the suffix, or they would end at the first zero.
    support::Mutator mutator(
        {"\xFF\xFF\xFF\x7F", "\xFF\xFF\xFF\xFF", "\x09\x01\0\0\0"s, "\x0E\0\0\0\x40"s, "\x0A"});
    for (int round = 0; round < 2000; ++round) {
        log.take("");
        writeCache(mutator.mutate(sound));
        const bool used = LocalizationManager::LoadStartDictionary();
        ASSERT_LE(log.take(""), 1);
        // An accepted cache is read in full, so that damage which loading let pass comes to light
        // here.
        if (used) LocalizationManager::ReadDictionary(LocalizationManager::allLanguages);
    }
}

TEST_F(SyncTest, DownloadedTextsAreShownAndKeptForTheNextStart) {
    publish({{"Common", 1}, {"Numbers", 2}});
    server.reply(tab(1), "\uFEFFIndex,English,German\nCommon.Back,Return,Retour");
    server.reply(tab(2), "Index,Numbers\nversion_free,9.0");
    start();
    std::vector<std::string> shown;
    // The listener looks the text up during the call, so the new texts must be in place before the
    // change is announced.
    LocalizationManager::LocalizationChanged().add([&] { shown.push_back(Localize("Common.Back")); });
    awaitLine("Reed Background End");
    EXPECT_THAT(shown, ElementsAre("Return"));
    EXPECT_EQ(LocalizationManager::NumberString("version_free"), "9.0");
    EXPECT_EQ(updateChecks, 1);
    // Each sheet is asked for once, in the order of the configuration.
    EXPECT_THAT(server.takeRequests(), ElementsAre(tab(1), tab(2)));

    start();
    LocalizationManager::setLanguage("German");
    // Nothing waits for a download here, so the German text comes from what the first start
    // stored.
    EXPECT_EQ(Localize("Common.Back"), "Retour");
}

TEST_F(SyncTest, ASheetThatFailsKeepsItsTexts) {
    // The second sheet succeeds in each round and shows that one failure does not hold back the
    // others.
    publish({{"Common", 1}, {"Unshipped", 2}});
    server.reply(tab(2), "Index,English\nnews,Hello");
    const std::string good = "Index,English\nCommon.Back,Return";
    // The failures are a bad status, a page that is no sheet, and a body whose thousand line
    // breaks push it over the limit of 1000 bytes.
    const std::vector<std::tuple<std::string, int, std::string>> failures = {
        {good, 500, "error: 500"},
        {"<html>Sign in</html>", 200, "No access to server: Common"},
        {good + std::string(1000, '\n'), 200, "larger than"}};
    for (const auto& [body, status, logged] : failures) {
        server.reply(tab(1), body, status);
        start();
        awaitLine("Reed Background End");
        EXPECT_EQ(log.take(logged), 1) << logged;
        EXPECT_EQ(Localize("Common.Back"), "Back");
        EXPECT_EQ(Localize("news"), "Hello");
    }
}

TEST_F(SyncTest, AStalledServerOrARepeatedIdChangesNothing) {
    // Two sheets with one id stop the sync before a request is sent.
    publish({{"Common", 1}, {"Numbers", 1}});
    start();
    EXPECT_EQ(log.take("same id"), 1);
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    publish({{"Common", 1}});
    server.stall(tab(1));
    start({.time = 50ms});
    awaitLine("Sync ended!");
    EXPECT_EQ(log.take("timed out"), 1);
    // A sync that timed out must not leave this flag set.
    EXPECT_FALSE(LocalizationManager::textStore().loadLocalization);
    EXPECT_EQ(Localize("Common.Back"), "Back");
}

TEST_F(SyncTest, TheDownloaderReportsTheNetworkOnlyAfterASuccess) {
    world.emplace(1);
    server.reply("/text", "one\n\ttwo");
    int ready = 0;
    int answered = 0;
    Downloader::OnNetworkReady().add([&] { ++ready; });
    // Both targets call back, though only the first has a reply; the network is reported ready
    // once.
    for (const auto* target : {"/text", "/missing"})
        Downloader::Download(server.address() + target, [&](const auto&) { ++answered; });
    support::awaitBackgroundWork([&] { return answered == 2; });
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(log.take("text: one two,"), 1);
}

TEST(SheetDecoding, FollowsTheMarkAndDropsIt) {
    // The first and third inputs begin with the same two bytes, so the longer mark has to be
    // recognised before the shorter.
    for (const auto bytes : {"\xFF\xFE\x2F\x04"sv, "\xFE\xFF\x04\x2F"sv, "\xFF\xFE\0\0\x2F\x04\0\0"sv, "Я"sv})
        EXPECT_EQ(LocalizationSync::BytesToString(bytes), "Я");
}

} // namespace
} // namespace Tessavon
