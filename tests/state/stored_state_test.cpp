/*
 * Checks what the state objects write to the data folder and what they take back from it. Most
 * tests change the global state, save or load, and then compare the state with the stored record;
 * some call resetProcessState in between, so that values can come only from the file. The saved
 * game is tied to the other files: saving the seats or the random cards removes it, while loading
 * does not.
 */
#include "localization/localization_manager.h"
#include "nrbf/serialize.h"
#include "platform/version.h"
#include "state/base.h"
#include "state/sample_records.h"
#include "state/save.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/state_fixture.h"
#include "state/statistics.h"
#include "support/remote_settings.h"

namespace Tessavon::records {
namespace {

using testing::ElementsAre;
using StoredState = StateTest;

template <class Record>
std::string layout() {
    // Takes names and order from the same description that the serializer works with, giving text
    // such as "Cards: nameCards ...".
    const nrbf::ClassInfo info = nrbf::classOf<Record>();
    std::string text = info.type.name + ':';
    for (const auto& member : info.members)
        text += ' ' + member.name;
    return text;
}

// Files of earlier versions are matched by these names, which no round trip would miss.
TEST(RecordLayout, TheSavedGameKeepsItsStoredNames) {
    EXPECT_EQ(layout<Cards>(),
              "Cards: nameCards <cards>k__BackingField nombercard selcard poscardX poscardY rotZ "
              "<posfreecellX>k__BackingField <posfreecellY>k__BackingField <posAnimalX>k__BackingField "
              "<posAnimalY>k__BackingField partScore totalplayer gamerplay Score GamerField AdditionalCard "
              "SelectCard FreeGamer FreeHut posCameraX posCameraY orthographicSize Stages posLastCardX "
              "posLastCardY posLastBonusCardX posLastBonusCardY");
    EXPECT_EQ(layout<PathsCollider>(),
              "PathsCollider: <pathsCollider>k__BackingField <gameplay>k__BackingField "
              "<typegameplay>k__BackingField <posgamerX>k__BackingField <posgamerY>k__BackingField "
              "NomberPlayer IncreasePoints <clossed>k__BackingField special");
}

TEST_F(StoredState, EveryRecordReadsBackAsWritten) {
    samples::forEachRecord([]<class Record>(const Record& sample) {
        // A failed ASSERT leaves just this lambda call, so the remaining records are still
        // visited.
        ASSERT_TRUE(RecordFile<Record>::write(sample));
        const auto stored = RecordFile<Record>::read();
        ASSERT_TRUE(stored) << Record::className;
        // Comparing the bytes covers all stored members without an equality operator for each
        // record.
        EXPECT_TRUE(nrbf::serialize(*stored) == nrbf::serialize(sample)) << Record::className;
    });
    // Uses the game that the loop above left in the data folder. The pieces are copied, since the
    // optional that holds them is gone after this line.
    const auto pieces = Save::readSavedGame()->cards[1].constantCollider;
    EXPECT_TRUE(pieces[0].isMerged());
    EXPECT_THAT(pieces[1].pathsCollider[0].points(),
                ElementsAre(Vec2(-0.5F, 0.5F), Vec2(0.1F, 1.0F / 3), Vec2(0, -1e-7F)));
}

TEST_F(StoredState, AFirstStartWritesTheDefaultsButNoGame) {
    // These values differ from the defaults on purpose: 5 players must fall back to 2 and
    // LimitedTable to false, which shows that loading without a file resets the state.
    Settings.idPlayer = "05032025090703";
    SettingPlayer.quantityPlayer = 5;
    Base.options[RuleOption::LimitedTable] = true;

    Settings.LoadSettings();
    Settings.LoadVersion();
    Statistics.LoadStatistics();
    SettingPlayer.LoadPlayer();
    SettingPlayer.LoadOnlinePlayer();
    SettingPlayer.LoadRoom();

    // 5 is the number of English, as AnUnknownLanguageStandsForEnglish shows.
    EXPECT_EQ(RecordFile<SaveSettings>::read().value().lang, 5);
    EXPECT_EQ(RecordFile<SaveVersionGame>::read().value().version, platform::appVersion());
    EXPECT_EQ(Settings.version, "0") << "the caller must see a change of version";
    EXPECT_EQ(RecordFile<SaveStatisticsGame>::read().value().RatingMax, 1200);
    EXPECT_EQ(RecordFile<SaveOnlinePlayer>::read().value().name, "Player 090703");
    EXPECT_TRUE(RecordFile<SaveRoom>::exists());
    EXPECT_EQ(SettingPlayer.quantityPlayer, 2);
    EXPECT_FALSE(Base.options[RuleOption::LimitedTable]);
    EXPECT_FALSE(Save::readSavedGame());
    EXPECT_FALSE(Save::LoadRandomAddCards());
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

// The id of an older install has no random digits; the name is the time of the first start in either.
TEST_F(StoredState, TheFirstOnlineNameIsTheTimeOfTheFirstStart) {
    // The name takes the six characters after the first eight: 05032025 is skipped, 090703 is used
    // and 418265 is left out. An id shorter than that, such as "0", adds nothing.
    for (const auto& [id, name] : {std::pair{"05032025090703418265", "Player 090703"},
                                   {"05032025090703", "Player 090703"},
                                   {"0", "Player "}}) {
        // Without this the second case would read back the name stored by the first.
        RecordFile<SaveOnlinePlayer>::remove();
        Settings.idPlayer = id;
        SettingPlayer.LoadOnlinePlayer();
        EXPECT_EQ(SettingPlayer.namePlayerOnline, name) << id;
    }
}

TEST_F(StoredState, StatisticsOutlastTheRun) {
    // The games add up to 3 + 1 + 2 + 4 = 10 and the wins to 3 + 1 = 4. These sums stand in for
    // the two arrays that the matcher below skips.
    Statistics = {1310, 1350, false, {3, 1, 0, 2, 0, 0, 4}, {3, 1}, true, 2};
    ASSERT_TRUE(Statistics.SaveStatistics());
    resetProcessState();
    Statistics.LoadStatistics();

    EXPECT_THAT(Statistics, testing::FieldsAre(1310, 1350, false, testing::_, testing::_, true, 2));
    EXPECT_EQ(Statistics.NumberGamesAll(), 10);
    EXPECT_EQ(Statistics.NumberGamesWin(), 4);
}

TEST_F(StoredState, OlderSeatsKeepTheCurrentModesAndGainThem) {
    SavePlayer older = samples::seats();
    // Leaves the file without modes, as opposed to modes that are all off. The loader must then
    // keep the current flags and write them into the file.
    older.gameMod.reset();
    RecordFile<SavePlayer>::write(older);
    Save::writeSavedGame(samples::game());
    Base.gameAddition[Addition::ThirdSet] = true;

    SettingPlayer.LoadPlayer();

    EXPECT_EQ(SettingPlayer.quantityPlayer, 3);
    EXPECT_TRUE(RecordFile<SavePlayer>::read().value().gameMod.value()[1][Addition::ThirdSet]);
    // The rewrite during loading must spare the game, unlike a call of SavePlayer, which removes
    // it.
    EXPECT_TRUE(Save::hasSavedGame());
}

TEST_F(StoredState, ASavedGameNeverOutlivesTheSetUpThatItNeeds) {
    Save::writeSavedGame(samples::game());
    EXPECT_TRUE(SettingPlayer.SavePlayer());
    EXPECT_FALSE(Save::hasSavedGame());

    // Written again because SavePlayer has just removed it; otherwise the next check would prove
    // nothing.
    Save::writeSavedGame(samples::game());
    EXPECT_TRUE(Save::SaveRandomAddCards());
    EXPECT_FALSE(Save::hasSavedGame());
}

TEST_F(StoredState, TheTutorialFlagIsSavedWithoutTheOptionsThatItForces) {
    Settings.LookClossed = false;
    Settings.SaveSettings();
    // Changed in memory and not saved. saveHelp must store the new help flag but not this value,
    // so false has to come back after the reset.
    Settings.LookClossed = true;
    Base.help = false;
    ASSERT_TRUE(Settings.saveHelp());

    resetProcessState();
    Settings.LoadSettings();
    EXPECT_FALSE(Base.help);
    EXPECT_FALSE(Settings.LookClossed);
}

TEST_F(StoredState, AFailedSaveIsLoggedAndReported) {
    // A plain file at this path keeps the folder of that name from being created, so the save
    // fails before it writes a record.
    platform::writeFile(platform::dataPath("qwerty"), "a file in the folder's place");
    EXPECT_FALSE(Statistics.SaveStatistics());
    EXPECT_EQ(log.take("Cannot create"), 1);
}

TEST_F(StoredState, AnUnknownLanguageStandsForEnglish) {
    Settings.setLang(Settings.russian);
    EXPECT_EQ(SettingPlayer.NamePlayer(3), "Райли");
    // 12 matches no language. The fallback works in both directions: an unknown number gives
    // "English", and an unknown name gives the number 5.
    Settings.setLang(12);
    EXPECT_EQ(LocalizationManager::Language(), "English");
    LocalizationManager::setLanguage("Latin");
    EXPECT_EQ(Settings.lang(), 5);
    EXPECT_EQ(SettingPlayer.NamePlayer(3), "Riley");
}

TEST_F(StoredState, AnyOtherPublishedVersionCountsAsAnUpdate) {
    const std::string running(platform::appVersion());
    // The versions are compared for difference, not for order: 0.0.1 counts as an update as well.
    // Text after a space is ignored, and an empty value means no update. True and false alternate
    // at first, so UpdateGame must also be cleared again.
    const std::pair<std::string, bool> cases[] = {
        {"0.0.1", true}, {running, false}, {running + ".1", true}, {running + " beta", false}, {"", false}};
    for (const auto& [published, update] : cases) {
        support::setRemoteNumber("version_free", published);
        Settings.CheckUpdate();
        EXPECT_EQ(Settings.UpdateGame, update) << published;
    }
}

} // namespace
} // namespace Tessavon::records
