/*
 * Loads files laid out by another writer and checks both the resulting state and what is written
 * back. Values are compared in the global state or the loaded moves. The rewritten bytes are
 * compared by their class declarations, because the two writers may arrange the same records
 * differently.
 */
#include "localization/localization_manager.h"
#include "nrbf/graph.h"
#include "state/base.h"
#include "state/sample_records.h"
#include "state/save.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/state_fixture.h"
#include "support/files.h"

#include <fmt/core.h>

#include <set>

namespace Tessavon {
namespace {

using records::SaveCards;
using records::SavePlayer;
using records::SaveSettings;
using testing::ElementsAre;
using testing::FieldsAre;

std::string foreign(const std::string& name) {
    return platform::readFileOrThrow(support::fixture("state/other_writer/" + name));
}

/// Every class of a stream with the names and types of its members, in order.
std::set<std::string> declarations(std::string_view bytes) {
    // A set, so that many objects of one class count once and their order in the stream does not
    // matter. A class that occurs with two different member lists keeps both entries, and the
    // comparison then fails.
    std::set<std::string> classes;
    for (const auto& [id, node] : nrbf::parseGraph(bytes).nodes) {
        const auto* object = std::get_if<nrbf::ClassNode>(&node);
        if (!object) continue;
        std::string text = object->info->type.name;
        for (const auto& [name, type] : object->info->members)
            text += fmt::format("; {} {} {} {}", name, int(type.kind), int(type.primitive), type.name);
        classes.insert(text);
    }
    return classes;
}

using OtherWriter = StateTest;

TEST_F(OtherWriter, SettingsLoadAndOnlyAnOlderFileIsRewritten) {
    for (const std::string name : {"settings.sv", "settings-wider.sv", "settings-older.sv"}) {
        SCOPED_TRACE(name);
        const bool older = name == "settings-older.sv";
        // State from the previous file would otherwise hide a value that this file fails to set.
        resetProcessState();
        Settings.root = false;
        storeBytes<SaveSettings>(foreign(name));
        Settings.LoadSettings();

        // FieldsAre goes by the order and number of the fields, so a field added to the type of
        // Settings needs an entry here. Vibration is expected true after the older file and false
        // after the other two.
        EXPECT_THAT(Settings,
                    FieldsAre(false, true, false, true, true, "0", "0", /*Vibration=*/older, false));
        EXPECT_FALSE(Base.help);
        EXPECT_EQ(LocalizationManager::Language(), "German");
        EXPECT_EQ(storedBytes<SaveSettings>() != foreign(name), older);
    }
    // Relies on settings-older.sv being the last name in the loop: what is stored now is its
    // rewritten form, which must declare the same classes as the current settings.sv.
    EXPECT_EQ(declarations(storedBytes<SaveSettings>()), declarations(foreign("settings.sv")));
}

TEST_F(OtherWriter, SeatsLoadAndAreWrittenBackInTheSameClasses) {
    storeBytes<SavePlayer>(foreign("seats.sv"));
    SettingPlayer.LoadPlayer();

    EXPECT_EQ(SettingPlayer.quantityPlayer, 3);
    EXPECT_EQ(SettingPlayer.gamerplay, 2);
    EXPECT_FALSE(SettingPlayer.randomgamerplayer);
    EXPECT_THAT(SettingPlayer.namePlayer, ElementsAre("Max", "Элли", "Robert", "", "", ""));
    EXPECT_THAT(SettingPlayer.iconPlayer, ElementsAre(0, 1, 2, noIcon, noIcon, noIcon));
    EXPECT_THAT(SettingPlayer.colorPlayer, ElementsAre(0, 1, 5, noColor, noColor, noColor));
    EXPECT_EQ(SettingPlayer.complvl[2], 3);
    // The one stored gameMod member holds three lists, which end up in gameMod, gameAddition and
    // options, in that order.
    EXPECT_EQ(Base.gameMod, (ModeFlags{false, true}));
    EXPECT_EQ(Base.gameAddition, (ModeFlags{false, true, false, false, true}));
    EXPECT_EQ(Base.options, ModeFlags{true});

    ASSERT_TRUE(SettingPlayer.SavePlayer());
    EXPECT_EQ(declarations(storedBytes<SavePlayer>()), declarations(foreign("seats.sv")));
}

TEST_F(OtherWriter, MovesLoadAndAreWrittenBackInTheSameClasses) {
    storeBytes<SaveCards>(foreign("moves.sv"));
    List<SetCard> moves;
    Save::LoadCards(moves);

    // ASSERT rather than EXPECT, because the lines below index up to moves[2].
    ASSERT_EQ(moves.count(), 3);
    EXPECT_EQ(moves[0], (SetCard{"Card7", 7, 1, 0, 3, 2}));
    EXPECT_TRUE(moves[1].isDiscard());
    // 1.25 and -0.125 are exact in binary, so the floats can be compared with plain equality.
    EXPECT_EQ(std::tuple(moves[2].positionY, moves[2].typeBonus, moves[2].parX, moves[2].parY),
              std::tuple(-1, SetCard::takeBack, 1.25F, -0.125F));

    ASSERT_TRUE(Save::SaveCards(moves));
    EXPECT_EQ(declarations(storedBytes<SaveCards>()), declarations(foreign("moves.sv")));
}

} // namespace
} // namespace Tessavon
