/*
 * Feeds broken files to the record readers and checks that each is refused, or gives a record that
 * can be written and read again. The bytes come from mutations of sound streams or from chosen
 * damage to one member of a sound record. Either way they are stored as the record's file, read
 * through RecordFile, and the line of a refusal is taken from the log. Taking it matters, since
 * the mutation tests of files end by asking for an empty log. The text cache is instead read
 * straight from memory.
 */
#include "localization/sheet_records.h"
#include "nrbf/deserialize.h"
#include "nrbf/serialize.h"
#include "state/base.h"
#include "state/sample_records.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/state_fixture.h"
#include "support/files.h"
#include "support/mutator.h"

#include <cmath>

namespace Tessavon::records {
namespace {

constexpr int mutationsPerRecord = 1000;

// The s suffix keeps the zero bytes. A plain literal would end at its first zero, leaving
// referenceToRoot with 2 bytes in place of 5 and the last entry with none.
support::Mutator streamMutator() {
    using namespace std::string_literals;
    const std::string hugeLength = "\xFF\xFF\xFF\x7F";
    const std::string referenceToRoot = "\x09\x01\0\0\0"s;
    const std::string runOfNulls = "\x0E";
    const std::string arrayOfOne = "\x10\x70\0\0\0\x01\0\0\0"s;
    return support::Mutator(
        {hugeLength, referenceToRoot, runOfNulls + hugeLength, arrayOfOne, "\x0A", "\0"s});
}

class DamagedFiles : public StateTest {
protected:
    // Pairs the member name that the log must show with the change that breaks it. A plain
    // function pointer is enough as long as the lambdas capture nothing.
    template <class Record>
    using Damage = std::pair<const char*, void (*)(Record&)>;

    /// Reads the bytes as a file, which must stay as it is; a refusal must take one line of the log.
    template <class Record>
    std::optional<Record> readAsFile(const std::string& bytes) {
        storeBytes<Record>(bytes);
        auto record = RecordFile<Record>::read();
        EXPECT_EQ(log.take(" is damaged: "), record ? 0 : 1);
        EXPECT_TRUE(storedBytes<Record>() == bytes);
        return record;
    }

    /// Reads mutations of `sound` as files; what is read must write and read again. Gives how many were
    /// refused.
    template <class Record>
    int refusedMutations(const std::string& sound) {
        int refused = 0;
        support::Mutator mutator = streamMutator();
        for (int round = 0; round < mutationsPerRecord; ++round) {
            SCOPED_TRACE(testing::Message() << Record::className << ", round " << round);
            const auto record = readAsFile<Record>(mutator.mutate(sound));
            if (record) {
                // A mutation can leave a readable stream with other values, so an accepted record
                // must also survive its own writer.
                EXPECT_NO_THROW(nrbf::deserialize<Record>(nrbf::serialize(*record)));
            }
            refused += !record;
        }
        return refused;
    }

    /// Each damage must be refused, with the name of the member that it is in.
    template <class Record>
    void expectRefused(const Record& sound, std::initializer_list<Damage<Record>> damages) {
        for (const auto& [member, damage] : damages) {
            // A new copy for each damage, so that damages do not add up and the log has one member
            // to name.
            Record record = sound;
            damage(record);
            // Serialized directly, so the stream is well formed and the refusal has to come from
            // the checks on the values.
            storeBytes<Record>(nrbf::serialize(record));
            EXPECT_FALSE(RecordFile<Record>::read()) << member;
            EXPECT_EQ(log.take(std::string("is damaged: ") + member), 1) << member;
        }
    }
};

TEST_F(DamagedFiles, EveryMutationOfEveryRecordIsReadWholeOrRefused) {
    samples::forEachRecord([this]<class Record>(const Record& sample) {
        // More than 500 of the 1000 rounds must be refused; mutations that hardly changed a stream
        // would not pass.
        EXPECT_GT(refusedMutations<Record>(nrbf::serialize(sample)), mutationsPerRecord / 2)
            << Record::className;
    });
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

/// Another writer lays out the same records otherwise: spare capacity, nulls, classes declared once.
TEST_F(DamagedFiles, EveryMutationOfAnotherWritersFilesIsReadWholeOrRefused) {
    const auto foreign = [](const char* name) {
        return platform::readFileOrThrow(support::fixture(std::string("state/other_writer/") + name));
    };
    for (const char* name : {"settings.sv", "settings-older.sv", "settings-wider.sv"})
        EXPECT_GT(refusedMutations<SaveSettings>(foreign(name)), mutationsPerRecord / 2) << name;
    EXPECT_GT(refusedMutations<SavePlayer>(foreign("seats.sv")), mutationsPerRecord / 2);
    EXPECT_GT(refusedMutations<SaveCards>(foreign("moves.sv")), mutationsPerRecord / 2);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(DamagedFiles, NoMutationOfTheTextCacheFailsInAnotherWay) {
    const LangDictionary english{"English", {{"Common.Yes", "Yes"}, {"Common.No", "No"}}};
    const std::string sound = nrbf::serialize(SaveDictionary{"1.0.0", {{"Common", {english, english}}}});
    support::Mutator mutator = streamMutator();
    for (int round = 0; round < mutationsPerRecord; ++round) {
        try {
            // Mutations that still read are accepted here. Of the exceptions just FormatError is
            // caught, so another type, such as std::bad_alloc after a huge length, leaves the test
            // body and fails the test.
            nrbf::deserialize<SaveDictionary>(mutator.mutate(sound));
        } catch (const nrbf::FormatError& refusal) {
            EXPECT_THAT(refusal.what(), testing::Not(testing::HasSubstr("\n")));
        }
    }
}

TEST_F(DamagedFiles, ValuesThatIndexSomethingAreChecked) {
    // The sample has three players in seats 0 to 2, so a gamerplay of 3 is one past the last. A
    // seat in use without an icon is reported under quantityPlayer, not iconPayer. Seat 5 is
    // unused, yet an icon of 8 is refused there too.
    expectRefused(samples::seats(), {{"quantityPlayer", [](auto& r) { r.quantityPlayer = 7; }},
                                     {"quantityPlayer", [](auto& r) { r.quantityPlayer = 1; }},
                                     {"quantityPlayer", [](auto& r) { r.iconPayer[2] = noIcon; }},
                                     {"gamerplay", [](auto& r) { r.gamerplay = 3; }},
                                     {"iconPayer", [](auto& r) { r.iconPayer[5] = 8; }},
                                     {"colorPlayer", [](auto& r) { r.colorPlayer[0] = -1; }},
                                     {"complvl", [](auto& r) { r.complvl[1] = 4; }},
                                     {"gameMod", [](auto& r) { r.gameMod->pop_back(); }}});
    expectRefused(SaveOnlinePlayer{},
                  {{"icon", [](auto& r) { r.icon = 9; }}, {"color", [](auto& r) { r.color = 9; }}});
    // emplace() makes the list present but empty, which is damage, while the untouched default is
    // not used as a case here.
    expectRefused(SaveSettings{}, {{"help", [](auto& r) { r.help.emplace(); }}});
    // Each count fits an int, but the sum of even two of them does not, and NumberGamesWin adds
    // them up.
    expectRefused(SaveStatisticsGame{}, {{"WinGames", [](auto& r) { r.WinGames.fill(INT32_MAX); }}});
    expectRefused(RandomAddCardsGeneral{},
                  {{"randomAddCardsBonuses", [](auto& r) { r.randomAddCardsBonuses[5] = -1; }}});
}

// Gives a reference into the record, so that a damage changes the record itself. The first card
// must have a piece, as in samples::game().
PathsCollider& firstPiece(Cards& game) {
    return game.cards[0].constantCollider[0];
}

TEST_F(DamagedFiles, ASavedGameMustAgreeWithItself) {
    // In the sample gamerplay and totalplayer are both 1, so a gamerplay of 2, in the game or in a
    // piece, is past the last player. Lists that belong together must have equal lengths: one
    // posfreecellX without its Y is refused. Such pairs are reported by their common stem, without
    // the X or Y.
    expectRefused(samples::game(), {{"totalplayer", [](auto& r) { r.totalplayer = 6; }},
                                    {"gamerplay", [](auto& r) { r.gamerplay = 2; }},
                                    {"partScore", [](auto& r) { r.partScore.pop_back(); }},
                                    {"nombercard", [](auto& r) { r.nombercard.pop_back(); }},
                                    {"posfreecell", [](auto& r) { r.posfreecellY.clear(); }},
                                    {"poscard", [](auto& r) { r.poscardY[1] = NAN; }},
                                    {"orthographicSize", [](auto& r) { r.orthographicSize = 0; }},
                                    {"gameplay", [](auto& r) { firstPiece(r).gameplay = {2}; }},
                                    {"typegameplay", [](auto& r) { firstPiece(r).typegameplay->clear(); }},
                                    {"elementCollider", [](auto& r) {
                                         // Points are stored as text, so a string in the right
                                         // place can still be no point.
                                         firstPiece(r).pathsCollider[0].elementCollider[1] = "[1, 2]";
                                     }}});
}

/// The statistics of a version that counted fewer kinds of game.
struct ShortStatistics {
    std::array<int, 3> games{};

    // Borrows the name of the real record, so that the stream passes for that class and differs in
    // its members.
    static constexpr std::string_view className = SaveStatisticsGame::className;
    static void members(auto& self, auto&& visit) { visit("NumberGames", self.games); }
};

TEST_F(DamagedFiles, AnArrayOfAnotherLengthIsDamage) {
    EXPECT_FALSE(readAsFile<SaveStatisticsGame>(nrbf::serialize(ShortStatistics{})));
}

TEST_F(DamagedFiles, ALoaderCopiesNothingFromThemAndDoesNotRewriteThem) {
    SavePlayer seats = samples::seats();
    // Only the last list is missing; the rest of the seats is sound. That makes a partial load
    // visible: the file has 3 players and "Элли", while the state must keep 2 and "Elly".
    seats.gameMod->pop_back();
    storeBytes<SavePlayer>(nrbf::serialize(seats));
    // An empty file is damage too, not a first start, so no defaults may be written over it.
    storeBytes<SaveSettings>("");

    SettingPlayer.LoadPlayer();
    Settings.LoadSettings();

    EXPECT_EQ(log.take(" is damaged: "), 2);
    EXPECT_EQ(SettingPlayer.quantityPlayer, 2);
    EXPECT_EQ(SettingPlayer.namePlayer[1], "Elly");
    EXPECT_TRUE(Base.gameMod[DeckMode::BaseDeck]);
    EXPECT_TRUE(Settings.FirstStart);
    EXPECT_EQ(storedBytes<SavePlayer>(), nrbf::serialize(seats));
    EXPECT_EQ(storedBytes<SaveSettings>(), "");
}

} // namespace
} // namespace Tessavon::records
