/*
 * Plays the lobby through its own elements, by taps and typed codes, against a local server where
 * peers hold the other seats. A test starts at the menu, and a saved room or a dead server is set
 * up before the lobby is entered, since entering is what starts the connection. Results are read
 * from the texts shown, the scene and the shared state.
 */
#include "online/lobby/lobby.h"
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "support/local_server.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameDriver;
using support::LocalServer;
using testing::ElementsAre;
using testing::HasSubstr;

struct LobbyTest : testing::Test {
    LobbyTest() { game.openMenu(); }

    // Gives the rows in the order in which they lie in the list, each as the room's name and its
    // seats taken of all.
    static std::vector<std::string> listedRooms() {
        std::vector<std::string> rows;
        for (const Object* child : GameDriver::element("List/Content").object().children())
            rows.push_back(child->get<Room>().RoomName->text + " " + child->get<Room>().MaxPlayer->text);
        return rows;
    }

    static bool idle() { return !GameDriver::shown("Connecting") && !GameDriver::shown("Joining"); }

    static void saveRoom(const std::string& name) {
        SettingPlayer.room = name;
        SettingPlayer.SaveRoom();
    }

    GameDriver game{{.framesPerSecond = 20}};
};

TEST_F(LobbyTest, NamesTheAddressWhileNothingAnswersAndLetsThePlayerGoBack) {
    const int port = support::configureDeadServer();
    game.tap("Online");
    game.runSeconds(40);
    EXPECT_THAT(game.textOf("Connecting"), HasSubstr("127.0.0.1:" + std::to_string(port)));
    game.tap("Back");
    EXPECT_EQ(game.scene(), "Menu");
}

TEST_F(LobbyTest, ListsTheOpenRoomsOfTheChosenMode) {
    LocalServer& server = LocalServer::openLobby(game);
    EXPECT_TRUE(game.shown("Rooms/Empty"));
    support::Peer& ann = server.host("Ann", "11111111", {.maxPlayers = 4});
    support::Peer& bob = server.host("Bob", "12222222", {.visible = false});
    server.host("Cy", "13333333");
    server.host("Di", "24444444");
    server.host("Ed", "45555555");
    server.join("Flo", "11111111");
    // The first digit of a code tells the mode, so the rooms with 2 and 4 are missing here, and
    // Bob's is hidden. Ann and Flo make 2/4.
    EXPECT_THAT(listedRooms(), ElementsAre("Table #11111111 2/4", "Table #13333333 1/2"));

    ann.setOpen(false);
    bob.setVisible(true);
    server.settle();
    // Bob's room was hosted before Cy's but comes after it, as it joins the list only now.
    EXPECT_THAT(listedRooms(), ElementsAre("Table #13333333 1/2", "Table #12222222 1/2"));

    game.tap("Mode1");
    game.tap("Join 24444444");
    game.waitForScene("NewGameOnline");
    EXPECT_EQ(Base.gameMod, (ModeFlags{false, true}));
}

TEST_F(LobbyTest, BoundsItsCountersAndCreatesTheChosenRoom) {
    LocalServer::openLobby(game);
    // Each row goes on from the counters that the last one left. Five taps from 2+0 stop at 6+0; a
    // computer then takes a player's place, 5+1, as the sum stays within six. Four more taps stop
    // at 2+4, and another player takes a computer's place, 3+3.
    const std::tuple<const char*, int, const char*> steps[] = {{"Players/Fewer", 1, "2+0"},
                                                               {"Players/More", 5, "6+0"},
                                                               {"Computers/More", 1, "5+1"},
                                                               {"Computers/More", 4, "2+4"},
                                                               {"Players/More", 1, "3+3"}};
    for (const auto& [button, taps, expected] : steps) {
        for (int tap = 0; tap < taps; ++tap)
            game.tap(button);
        EXPECT_EQ(game.textOf("Players/Number") + "+" + game.textOf("Computers/Number"), expected);
    }
    for (const char* button : {"Mode2", "Visible", "Create"})
        game.tap(button);
    game.waitForScene("NewGameOnline");
    // The third mode gives the leading 3. The room has three seats, as the computers in 3+3 take
    // none.
    EXPECT_THAT(onlineClient().room()->name, testing::MatchesRegex("3[1-9][0-9]{6}"));
    EXPECT_EQ(onlineClient().room()->options, (net::RoomOptions{.maxPlayers = 3, .visible = false}));
}

TEST_F(LobbyTest, IsIdleAgainAfterAFailedCreation) {
    LocalServer& server = LocalServer::openLobby(game);
    // Drawing a name advances the generator. Putting it back makes the lobby draw the name that
    // Ann's room already has, so the creation must fail.
    const engine::Random before = engine::world().random;
    server.host("Ann", newRoomName());
    engine::world().random = before;
    game.tap("Create");
    server.settle();
    EXPECT_TRUE(idle());
    EXPECT_THAT(game.textOf("Failure"), HasSubstr("could not be opened"));
}

TEST_F(LobbyTest, JoinsOnlyByAWholeCode) {
    LocalServer& server = LocalServer::openLobby(game);
    // One code is a digit short, the other begins with 0. A room is hosted under each, so that
    // staying in the lobby is not for want of a table.
    for (const char* code : {"1234567", "01234567"}) {
        server.host("Ann", code);
        game.fillIn("Code", code);
        game.tap("Connect");
        server.settle();
        EXPECT_EQ(game.scene(), "Lobby") << code;
    }
    // A hidden room can still be joined by its code.
    server.host("Ann", "12345678", {.visible = false});
    game.fillIn("Code", "12345678");
    game.tap("Connect");
    game.waitForScene("NewGameOnline");
}

TEST_F(LobbyTest, SaysWhyASavedRoomCannotBeRejoinedAndForgetsIt) {
    const auto expectRefusal = [this](const char* reason) {
        EXPECT_TRUE(idle()) << reason;
        EXPECT_THAT(game.textOf("Failure"), HasSubstr(reason));
        EXPECT_FALSE(Base.continueonline);
        // A marker that loading has to overwrite, so the empty name below comes from what was
        // saved and not from memory.
        SettingPlayer.room = "not read yet";
        SettingPlayer.LoadRoom();
        EXPECT_EQ(SettingPlayer.room, "");
    };
    saveRoom("11111111");
    LocalServer& server = LocalServer::openLobby(game);
    expectRefusal("is no longer there");

    game.tap("Back");
    server.host("Ann", "12222222");
    // The room has two seats by default, and Bob takes the last.
    server.join("Bob", "12222222");
    saveRoom("12222222");
    LocalServer::openLobby(game);
    expectRefusal("no free place for you");
}

TEST_F(LobbyTest, SaysThatATableIsGoneUntilTheNextAction) {
    LocalServer::openLobby(game);
    const std::vector<std::function<void()>> actions = {
        [&] { game.tap("Players/More"); }, [&] { game.tap("Mode1"); }, [&] { game.fillIn("Code", "1"); }};
    // The failure is brought about afresh in each round, so each kind of action has to clear it by
    // itself.
    for (const auto& action : actions) {
        game.fillIn("Code", "12345678");
        game.tap("Connect");
        game.runUntil(idle);
        EXPECT_THAT(game.textOf("Failure"), HasSubstr("no table with that code"));
        action();
        EXPECT_EQ(game.textOf("Failure"), "");
    }
}

} // namespace
} // namespace Tessavon
