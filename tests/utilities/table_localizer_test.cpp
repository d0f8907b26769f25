/*
 * Checks that Localize finds a text by key and language, and that its table can be loaded in the
 * background. Texts go in through TablesManager, with a temporary folder for the saved data, and
 * the localizer holds the table it has read until Init reads it again. Language changes are
 * announced through an event that other threads may subscribe to meanwhile.
 */
#include "support/temporary_data_folder.h"
#include "utilities/localizer/preload_table.h"
#include "utilities/localizer/table_localizer.h"
#include "utilities/tables/tables_manager.h"
#include "utilities_fixture.h"

#include <thread>

namespace Utilities::LocalizationManager {
namespace {

class TableLocalizer : public UtilitiesTest {
protected:
    static void store(std::string_view text) {
        CSVTable table;
        table.SetText(text);
        TablesManager::UpdateTable(std::string(TABLE_LOCALIZATION_TABLE), table);
    }

    support::TemporaryDataFolder folder;
};

TEST_F(TableLocalizer, FallsBackToEnglishAndThenToTheKey) {
    EXPECT_EQ(Localize("hello"), "hello");
    store("Index,English,German\nhello,Hello {0},Hallo {0}\nquiet,Hush,\nshort,Short");
    setLanguage("German");
    EXPECT_EQ(Localize("hello", {"Ada"}), "Hallo Ada");
    // The German cell exists but is empty, and that counts as a translation. The row below ends
    // before the German column, so it falls back to English.
    EXPECT_EQ(Localize("quiet"), "");
    EXPECT_EQ(Localize("short"), "Short");
    EXPECT_EQ(Localize("bye"), "bye");
    setLanguage("Basque");
    // No column has this language's name, so English is used.
    EXPECT_EQ(Localize("quiet"), "Hush");

    store("Index,English\nquiet,Silence");
    EXPECT_EQ(Localize("quiet"), "Hush");
    Init();
    EXPECT_EQ(Localize("quiet"), "Silence");
}

TEST_F(TableLocalizer, TellsOfEverySettingWhileOtherThreadsSubscribe) {
    SharedEvent& changed = LocalizationChanged();
    int told = 0;
    const auto handler = changed.subscribe([&] { ++told; });
    // Declared after the counter and the handler, so it is joined before they are destroyed.
    const std::jthread other([&] {
        for (int round = 0; round < 500; ++round)
            changed.unsubscribe(changed.subscribe([] {}));
    });
    // Setting the same language again still tells the subscribers, hence 500 calls. The German
    // setting comes after unsubscribing and adds none.
    for (int round = 0; round < 500; ++round)
        setLanguage("English");
    changed.unsubscribe(handler);
    setLanguage("German");
    EXPECT_EQ(told, 500);
}

TEST_F(TableLocalizer, IsPreloadedInTheBackground) {
    store("Index,English\nhello,Hello");
    // Drops the table from memory, so the preload has to read it from the saved file.
    TablesManager::Reset();
    create().add<PreloadTable>();
    for (int frame = 0; frame < 20'000 && !CheckInit(); ++frame) {
        // Test frames do not wait for real time, so the pause gives the background thread time to
        // work. The loop gives up after 20,000 rounds, at least 20 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runFrames(1);
    }
    ASSERT_TRUE(CheckInit());
    EXPECT_EQ(Localize("hello"), "Hello");
}

TEST_F(TableLocalizer, PreloadCountsItsTables) {
    const auto execution = std::make_shared<LoadingTask>();
    // Two entries: an empty routine, done at once for 1 / 2 = 0.5, and a load of no tables, which
    // takes one frame. One more frame passes before the whole preload ends.
    std::vector<engine::Routine> tables(1);
    tables.push_back(PreloadTable::LoadTables({}, nullptr));
    const auto preload = start(PreloadTable::LoadTables(std::move(tables), execution));
    EXPECT_EQ(execution->Progress, 0.5);
    runFrames(1);
    EXPECT_EQ(execution->Progress, 1);
    EXPECT_EQ(framesUntil([&] { return !preload.running(); }), 1);
}

} // namespace
} // namespace Utilities::LocalizationManager
