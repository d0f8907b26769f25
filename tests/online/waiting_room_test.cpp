/*
 * Plays through the lobby and the waiting room by tapping the game's own buttons, while scripted
 * peers share the room on a local server. The fixture brings the game to the lobby, and each test
 * then joins a room that a peer hosts or creates one of its own. After a peer acts, a settle or a
 * stretch of game time has to pass before the effect is looked for on the player's screen. Checks
 * read the shared setting state, the texts on screen and what the peers received.
 */
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "support/local_server.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameDriver;
using support::LocalServer;
using support::Peer;
using testing::HasSubstr;

struct WaitingRoomTest : testing::Test {
    static LocalServer& openLobby(support::GameDriver& game) {
        game.openMenu();
        return LocalServer::openLobby(game);
    }

    void enter() {
        game.tap("Join 11111111");
        server.settle();
    }

    void tap(const char* path) {
        game.tap(path);
        server.settle();
    }

    static std::pair<int, int> look() {
        return {SettingPlayer.iconPlayerOnline, SettingPlayer.colorPlayerOnline};
    }

    // Members are initialised in the order of their declaration, and openLobby already taps
    // through the menu of this game, so it has to stand before the server.
    support::GameDriver game{{.framesPerSecond = 20}};
    LocalServer& server = openLobby(game);
};

// Ann holds icon 0 and colour 1, Bob icon 2 and colour 0, so the player, who enters last, ends up
// with icon 1 and colour 2.
TEST_F(WaitingRoomTest, WhoeverEnteredLaterYieldsAnIconOrColour) {
    Peer& ann = server.host("Ann", "11111111", {.maxPlayers = 4});
    Peer& bob = server.join("Bob", "11111111");
    ann.sit("Ann", 0, 1);
    bob.sit("Bob", 2, 0);
    enter();
    EXPECT_EQ(look(), std::pair(1, 2));

    // Cy enters after the player and claims the very same pair, 5 and 2, yet the player keeps
    // both.
    tap("Icon5");
    server.join("Cy", "11111111").sit("Cy", 5, 2);
    server.settle();
    EXPECT_EQ(look(), std::pair(5, 2));

    // Ann was there before the player, so her claim to icon 5 pushes the player back to icon 1,
    // while colour 2 stays undisputed.
    ann.sit("Ann", 5, 1);
    server.settle();
    EXPECT_EQ(look(), std::pair(1, 2));

    tap("ReadyButton");
    EXPECT_EQ(ann.updates.back().back(), net::Value(true));
    // Once ready, the player gets no substitute for a lost icon: it becomes noIcon, and the ready
    // state is withdrawn.
    bob.sit("Bob", 1, 0);
    server.settle();
    EXPECT_EQ(look(), std::pair(noIcon, 2));
    EXPECT_FALSE(Base.ready);
}

TEST_F(WaitingRoomTest, AReadyPlayerIsLockedInUntilSomebodyNewEnters) {
    Peer& ann = server.host("Ann", "11111111", {.maxPlayers = 3});
    ann.sit("Ann", 7, 7);
    enter();
    game.fillIn("NameEdit", "Mira");
    tap("ReadyButton");
    tap("Icon3");
    // The row still carries icon 0, so the tap on Icon3 had no effect after the ready button.
    EXPECT_EQ(ann.updates.back(), (net::Values{onlineClient().nickName(), "Mira", 0, 0, true}));

    server.join("Bob", "11111111").sit("Bob", 6, 6);
    server.settle();
    EXPECT_FALSE(Base.ready);
    EXPECT_EQ(game.textOf("ReadyButton"), "I am ready");

    game.pressBack();
    game.waitForScene("Lobby");
    server.settle();
    EXPECT_EQ(ann.room()->playerCount(), 2);
}

TEST_F(WaitingRoomTest, TakesNothingOutOfRangeOrUnderAnotherName) {
    Peer& ann = server.host("Ann", "11111111", {.maxPlayers = 3});
    // Icons and colours start at 0 and end at 7, so 8 and -1 are each just outside. The name
    // combines a line break, a byte that is not valid UTF-8 and too great a length.
    ann.sit("two\nlines \xFF" + std::string(200, 'x'), 8, -1);
    // The row comes from Bob but names Ann as its player. It must change neither her seat nor his,
    // which is why the name at seat 1 stays empty.
    server.join("Bob", "11111111").stream("PlayerOnlineNewGame", {"Ann", "Impostor", 1, 1, true});
    enter();
    EXPECT_THAT(game.textOf("Seat0/Name"), testing::MatchesRegex("two ?lines .*x"));
    EXPECT_LT(SettingPlayer.namePlayer[0].size(), 2 * longestName);
    EXPECT_EQ(SettingPlayer.iconPlayer[0], noIcon);
    EXPECT_EQ(SettingPlayer.colorPlayer[0], noColor);
    EXPECT_EQ(SettingPlayer.namePlayer[1], "");
}

TEST_F(WaitingRoomTest, TheMasterMayStartOnceTheRoomIsFullAndReady) {
    tap("Create");
    const std::string room = onlineClient().room()->name;
    EXPECT_THAT(game.textOf("Hint"), HasSubstr("every seat"));

    Peer& ann = server.join("Ann", room);
    EXPECT_FALSE(ann.room()->options.open);
    // Deleting Ann's seat frees the only other place, so Bob can join the room that was closed
    // while she filled it.
    tap("Seat1/Delete");
    EXPECT_EQ(ann.room(), nullptr);

    Peer& bob = server.join("Bob", room);
    bob.sit("Bobby", 3, 4);
    tap("Start");
    EXPECT_THAT(game.textOf("Hint"), HasSubstr("has to be ready"));

    EXPECT_EQ(game.device().vibrations, 0);
    bob.sit("Bobby", 3, 4, true);
    game.runSeconds(3);
    EXPECT_EQ(game.device().vibrations, 2);
    tap("Start");
    EXPECT_EQ(game.scene(), "Game");
    EXPECT_EQ(bob.room()->options, (net::RoomOptions{.visible = false, .open = false}));
    ASSERT_EQ(bob.events.at(2).code, 3);
    // Icons are listed by seat: the master's 0, Bob's 3, and noIcon for the four seats that nobody
    // took.
    EXPECT_EQ(bob.events.at(2).payload, net::Value(net::Values{0, 3, noIcon, noIcon, noIcon, noIcon}));
}

TEST_F(WaitingRoomTest, ARemovedPlayerLearnsWhyInTheLobby) {
    Peer& ann = server.host("Ann", "11111111", {.maxPlayers = 3});
    enter();
    ann.removePlayer(onlineClient().playerNumber());
    server.settle();
    EXPECT_EQ(game.scene(), "Lobby");
    EXPECT_THAT(game.textOf("Failure"), HasSubstr("host took you off the table"));
}

// Below the room list, the note would lie dimmed under the panel, and stay after the connection is back.
TEST_F(WaitingRoomTest, ABrokenConnectionIsToldOnTheConnectingPanelUntilItIsBack) {
    server.host("Ann", "11111111", {.maxPlayers = 3});
    enter();
    server.stop();
    game.waitForScene("Lobby");
    server.settle();
    EXPECT_THAT(game.textOf("Connecting/Note"), HasSubstr("connection to the server broke off"));
    EXPECT_EQ(game.textOf("Failure"), "");

    server.start();
    game.runUntil([] { return !GameDriver::shown("Connecting"); });
    EXPECT_EQ(game.textOf("Failure"), "");
    // This time the player is in the lobby and loses no table, so the panel has to come without
    // the note of the first break.
    server.stop();
    game.runUntil([] { return GameDriver::shown("Connecting"); });
    EXPECT_FALSE(game.shown("Connecting/Note"));
}

TEST_F(WaitingRoomTest, TheMastersOwnDeleteButtonLeavesTheTable) {
    tap("Create");
    const std::string room = onlineClient().room()->name;
    Peer& ann = server.join("Ann", room);
    tap("Seat0/Delete");
    game.waitForScene("Lobby");
    server.settle();
    // The table outlives its master: Ann takes over the role, and a departure by choice leaves no
    // failure text and no "Dropped" entry in the log.
    EXPECT_TRUE(ann.isMaster());
    EXPECT_EQ(ann.room()->playerCount(), 1);
    EXPECT_EQ(game.textOf("Failure"), "");
    EXPECT_EQ(game.log.take("Dropped"), 0);
}

} // namespace
} // namespace Tessavon
