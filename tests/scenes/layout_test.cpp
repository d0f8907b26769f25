#include "board/cells/free_cell.h"
#include "engine/camera.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "menus/help/rule_pages.h"
#include "online/game/move_update.h"
#include "platform/media/unicode.h"
#include "scenes/scenes.h"
#include "services/game_service/google_play_init.h"
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"
#include "state/statistics.h"
#include "support/game_driver.h"
#include "support/local_server.h"
#include "support/remote_settings.h"
#include "support/screen_checks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameDriver;

struct Screen {
    std::string name;
    /// Leads there from the menu.
    std::function<void(GameDriver&)> reach;
    /// Shows or hides a hint, or signs in or out; no control that stays may move.
    std::function<void(GameDriver&)> change = {};
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

/// Each tap is given time for what it sets in motion.
auto taps(std::vector<std::string> controls, double seconds = 1.5) {
    return [controls = std::move(controls), seconds](GameDriver& game) {
        for (const std::string& control : controls) {
            game.tap(control);
            game.runSeconds(seconds);
        }
    };
}

void firstStart(GameDriver& game) {
    Settings.FirstStart = true;
    Settings.SaveSettings();
    game.open("Menu");
}

void updateNotice(GameDriver& game) {
    Settings.UpdateGame = true;
    game.runSeconds(1);
}

void fullTable(GameDriver& game) {
    taps({"NewGame", "Next", "RandomFirst", "Seat2", "Save", "Seat3", "Save", "Seat4", "Save", "Seat5"})(
        game);
    game.fillIn("Editor/Name", std::string(100, 'W'));
    game.tap("Save");
}

/// Signs in, reports a best rating unless it is 0, and taps the controls.
auto signedIn(int rating, std::vector<std::string> controls = {}) {
    return [rating, then = taps(std::move(controls))](GameDriver& game) {
        GooglePlayInit& service = GooglePlayInit::Instance();
        service.Authenticate(false);
        game.runSeconds(2);
        Statistics.RatingMax = rating;
        if (rating != 0) service.ReportScore(rating, 0);
        service.AddProgress();
        then(game);
    };
}

void signOut(GameDriver& game) {
    taps({"SignOut"}, 2)(game);
}

void ratingPrompt(GameDriver& game) {
    support::setRemoteNumber("countGameReview", "1");
    StatisticsState{.NumberGamesRate = 2}.SaveStatistics();
    Base.NumberGamesNow = 1;
    game.open("Menu");
    EXPECT_TRUE(game.shown("Star5"));
}

void statistics(GameDriver& game) {
    Statistics.NumberGames = {14, 9, 23, 41, 1288, 0, 317};
    Statistics.WinGames = {14, 9, 19, 27, 544, 0, 151};
    Statistics.SaveStatistics();
    taps({"Statistics"})(game);
}

/// Six seats with the longest names and high scores.
void table(GameDriver& game) {
    SettingPlayer.quantityPlayer = seatCount;
    for (int seat = 0; seat < seatCount; ++seat) {
        SettingPlayer.iconPlayer[seat] = SettingPlayer.colorPlayer[seat] = seat;
        SettingPlayer.namePlayer[seat] = "Marie-Antoinette";
        SettingPlayer.comp[seat] = false;
    }
    Base.PauseGame = false;
    game.open("Game");
    Base.Score.fill(888);
    Base.partScore.fill({222, 222, 222, 222});
    game.runUntil([] { return Base.Stages == Stage::LayCard; });
    Base.Game->draw(Base.Game->totalCard);
    game.runSeconds(3);
}

/// Puts the drawn card on a cell where it fits.
void layCard(GameDriver& game) {
    List<Ref<FreeCell>> cells = FreeCell::all();
    std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->comformity; });
    game.tapWorld(cells.front()->position());
    game.runSeconds(1);
    EXPECT_TRUE(game.shown("ConfirmCard"));
}

/// The last seat, whose panel is the lowest, lays a general card. Hints are off.
void cardLaid(GameDriver& game) {
    Base.help = false;
    table(game);
    Base.gamerplay = seatCount - 1;
    Base.Game->draw(0);
    Base.Stages = Stage::StartTurn;
    game.runSeconds(1.5);
    layCard(game);
}

/// With the buttons that set no figure or take the card back, and the hints' captions by them.
void figureHints(GameDriver& game) {
    cardLaid(game);
    taps({"ConfirmCard", "Hint"})(game);
    EXPECT_TRUE(game.shown("CancelFigure"));
}

/// The hint of a Shaman card, which stands over the board.
void takeBack(GameDriver& game) {
    table(game);
    Base.Stages = Stage::TakeBack;
    game.runSeconds(1.5);
}

/// Hints stay on into the next game, where they would start the tutorial.
void hints(GameDriver& game) {
    Base.help = false;
    table(game);
    taps({"Hint"})(game);
}

void paused(GameDriver& game) {
    table(game);
    game.tap("Pause");
    EXPECT_FALSE(game.shown("ClockRuns"));
}

void results(GameDriver& game) {
    paused(game);
    Base.totalCard = 0;
    taps({"Resume"}, 8)(game);
    EXPECT_TRUE(game.shown("Results"));
}

/// With the note of a connection that broke off in the waiting room, which stands on the panel.
void connecting(GameDriver& game) {
    support::configureDeadServer();
    multiplayer().leaveNote("Online.Lost");
    taps({"Online"})(game);
    EXPECT_TRUE(game.shown("Connecting/Note"));
}

/// Each call opens one more room, so that the list comes to overflow.
void lobby(GameDriver& game) {
    static int rooms = 0;
    auto& server = support::LocalServer::openLobby(game);
    server.host("Ann", std::to_string(18'420'000 + 137 * ++rooms), {.maxPlayers = 6});
    game.fillIn("Code", "99999999");
    taps({"Connect", "Visible"})(game);
}

/// Another device holds the game's own nick name at that table, under another secret.
void seatHeld(GameDriver& game) {
    static int rooms = 0;
    auto& server = support::LocalServer::openLobby(game);
    const std::string room = std::to_string(28'420'000 + 137 * ++rooms);
    server.host(onlineClient().nickName(), room, {.maxPlayers = 6});
    game.fillIn("Code", room);
    taps({"Connect"})(game);
    server.settle();
    EXPECT_EQ(GameDriver::textOf("Failure"), LocalizationManager::Localize("Lobby.SeatHeld"));
}

/// Holds back the scene that a loading screen opens, so that the screen stays.
auto loading(const char* screen) {
    return [screen](GameDriver& game) {
        engine::Scenes& scenes = engine::world().scenes;
        scenes.load(screen);
        game.runUntil([&] { return GameDriver::scene() == screen && scenes.loading(); });
        scenes.pendingLoad()->allowActivation = false;
        game.runSeconds(1);
        EXPECT_EQ(GameDriver::textOf("Progress"), "100%");
    };
}

void waitingRoom(GameDriver& game) {
    auto& server = support::LocalServer::openLobby(game);
    taps({"Players/More", "Players/More", "Players/More", "Create"})(game);
    const std::string room = onlineClient().room()->name;
    server.join("Ann", room).sit(std::string(longestName, 'W'), 3, 2, true);
    server.join("Bob", room).sit("Robert", 6, 5);
    server.settle();
}

/// Leaves the longest of these notes in the language of the screen for the next scene to show.
void leaveLongestNote(std::initializer_list<const char*> keys) {
    const auto length = [](const char* key) {
        return platform::characterCount(LocalizationManager::Localize(key));
    };
    multiplayer().leaveNote(*std::ranges::max_element(keys, {}, length));
}

void menuNote(GameDriver& game) {
    leaveLongestNote({"Online.TimeRanOut", "Online.TimeRanOutAlone", "Online.RemovedIdle", "Online.NoSeat",
                      "Online.LostGame"});
    game.open("Menu");
}

void lobbyNote(GameDriver& game) {
    // The note of a broken connection goes once the lobby is connected, and "Connecting" shows it.
    leaveLongestNote({"Online.RemovedByHost", "Lobby.TableGone", "Lobby.NoPlaceLeft", "Lobby.NoSuchTable",
                      "Lobby.AlreadySeated", "Lobby.JoinFailed"});
    support::LocalServer::openLobby(game);
}

/// An online table of that many seats, all with long names, at which this device has the first seat.
void onlineTable(GameDriver& game, int seats) {
    // Not the table of the language before.
    SettingPlayer.room.clear();
    SettingPlayer.SaveRoom();
    const std::string longest = "Marie-Antoinette";
    SettingPlayer.namePlayerOnline = longest;
    SettingPlayer.SaveOnlinePlayer();
    auto& server = support::LocalServer::openLobby(game);
    std::vector<std::string> controls(seats - 2, "Players/More");
    controls.emplace_back("Create");
    taps(controls)(game);
    const std::string room = onlineClient().room()->name;
    std::vector<support::Peer*> peers;
    for (int seat = 1; seat < seats; ++seat) {
        peers.push_back(&server.join("Peer" + std::to_string(seat), room));
        peers.back()->sit(longest, seat, seat, true);
    }
    server.settle();
    taps({"Start"}, 3)(game);
    // The others' devices hold no move yet.
    for (support::Peer* peer : peers)
        peer->stream("PlayerOnline", MoveUpdate{peer->nickName()}.values());
    server.settle();
    game.runUntil([] { return Base.Stages == Stage::LayCard; });
}

void onlinePaused(GameDriver& game) {
    onlineTable(game, 2);
    game.tap("Pause");
    EXPECT_TRUE(game.shown("ClockRuns"));
}

/// Gives the turn to a seat at another device.
void turnOf(GameDriver& game, int seat) {
    Base.gamerplay = seat;
    game.runSeconds(1.5);
    EXPECT_TRUE(game.shown("Timer" + std::to_string(seat)));
}

/// Begins the turn of this device's seat anew, with the card it holds or the first bonus card. The others
/// have sent no move, and the game here knows all there are.
void ownTurn(GameDriver& game, bool bonus = false) {
    Base.countCard = Base.Game->setCards.count();
    Base.gamerplay = 0;
    Base.Game->draw(bonus ? Base.Game->totalCard : Base.SelectCard);
    Base.Stages = Stage::StartTurn;
    game.runSeconds(1.5);
    EXPECT_TRUE(game.shown("Timer0"));
}

/// The seat to move is the last, at another device, whose name the banner shows.
auto onlineTurn(int seats) {
    return [seats](GameDriver& game) {
        onlineTable(game, seats);
        turnOf(game, seats - 1);
        EXPECT_TRUE(game.shown("Turn"));
    };
}

/// This device's seat, the first, is to move with a bonus card.
void onlineBonus(GameDriver& game) {
    onlineTable(game, seatCount);
    ownTurn(game, true);
    EXPECT_TRUE(game.shown("Turn"));
}

/// With the buttons that confirm the card's place, and then those of the figure.
void onlineCardLaid(GameDriver& game) {
    onlineTable(game, 2);
    ownTurn(game);
    layCard(game);
}

/// This device's seat, the first, chooses a figure for the card it has laid, with hints.
auto onlineFigureHints(int seats) {
    return [seats](GameDriver& game) {
        Base.help = false;
        onlineTable(game, seats);
        ownTurn(game);
        layCard(game);
        taps({"ConfirmCard", "Hint"})(game);
        EXPECT_TRUE(game.shown("CancelFigure"));
    };
}

void onlineHint(GameDriver& game) {
    Base.help = false;
    onlineBonus(game);
    taps({"Hint"})(game);
}

std::vector<Screen> onlineScreens() {
    std::vector<Screen> online = {
        {"Bonus", onlineBonus},
        {"CardLaid", onlineCardLaid, taps({"ConfirmCard"})},
        {"Hint", onlineHint, taps({"Hint"})},
        {"FigureHints2", onlineFigureHints(2), taps({"Hint"})},
        {"FigureHints6", onlineFigureHints(seatCount), taps({"Hint"})},
    };
    for (int seats = 2; seats <= seatCount; ++seats)
        online.push_back({"Turn" + std::to_string(seats), onlineTurn(seats)});
    return online;
}

const std::vector<Screen> screens = {
    {"FirstStart", firstStart},
    {"Menu", updateNotice},
    {"MenuNote", menuNote},
    {"SignedIn", signedIn(0), signOut},
    {"NoScore", signedIn(0, {"Leaderboard"})},
    {"Leaderboard", signedIn(1480, {"Leaderboard"})},
    {"Achievements", signedIn(1480, {"Achievements"})},
    {"RatingPrompt", ratingPrompt},
    {"Settings", taps({"Settings"})},
    {"Modes", taps({"NewGame", "Addition3"})},
    {"SecondMode", taps({"NewGame", "Mode1", "Option1"})},
    {"ThirdMode", taps({"NewGame", "Mode2"})},
    {"Seats", taps({"NewGame", "Next", "Seat0/Delete"}), taps({"Seat1", "Save"})},
    {"FullTable", fullTable},
    {"SeatEditor", taps({"NewGame", "Next", "Seat2"})},
    {"Connecting", connecting},
    {"Lobby", lobby},
    {"LobbyNote", lobbyNote, taps({"Visible"})},
    {"SeatHeld", seatHeld},
    {"WaitingRoom", waitingRoom},
    {"Boot", loading(firstScene)},
    {"Loading", loading("LoadScene")},
    {"Table", table},
    {"TakeBack", takeBack},
    {"Hints", hints, taps({"Hint"})},
    {"CardLaid", cardLaid, taps({"ConfirmCard"})},
    {"FigureHints", figureHints, taps({"Hint"})},
    {"Paused", paused},
    {"OnlinePaused", onlinePaused},
    {"Results", results},
    {"Statistics", statistics},
    {"StartCards", taps({"NewGame", "Next", "Cards"})},
    {"GeneralCards", taps({"NewGame", "ViewAddition3"})},
    {"Features", taps({"NewGame", "Next", "Cards", "Tabs/Tab3"})},
};

std::vector<Screen> pagesOfTheRules() {
    std::vector<Screen> pages;
    for (std::size_t page = 0; page < rulePages().size() + featurePages().size(); ++page) {
        // The second mode has the longest texts.
        std::vector<std::string> controls = {"Rules", "Modes/Tab1"};
        controls.insert(controls.end(), page, "Next");
        pages.push_back({"Rules" + std::to_string(page), taps(controls, 0.1)});
    }
    return pages;
}

const std::array<platform::PixelSize, 3> windowSizes{{{1024, 768}, {1920, 1080}, {2520, 1080}}};

class Layout : public testing::TestWithParam<Screen> {
protected:
    /// Checks the screen at each size, and gives where its controls lie at each.
    std::vector<std::map<std::string, engine::Rect>> checkEachSize(GameDriver& game, int language,
                                                                   std::string_view state = {}) const {
        std::vector<std::map<std::string, engine::Rect>> areas;
        for (const platform::PixelSize size : windowSizes) {
            game.resize(size);
            const std::string title =
                fmt::format("{}{}-{}-{}", GetParam().name, state, languageTags[language], size.width);
            EXPECT_THAT(support::layoutFaults(), testing::IsEmpty()) << title;
            if (const char* folder = std::getenv("SCREENSHOTS"))
                GameDriver::screenshot(platform::Path(folder) / (title + ".png"));
            areas.push_back(support::controlAreas());
        }
        return areas;
    }
};

// With SCREENSHOTS set to a folder, a picture of each layout is left there.
TEST_P(Layout, NothingIsCutOffInAnyLanguageOrShape) {
    GameDriver game;
    game.openMenu();
    for (int language = 0; language < std::ssize(languageNames); ++language) {
        SettingsState::setLang(language);
        Settings.SaveSettings();
        game.resize({1920, 1080});
        game.open("Menu");
        GetParam().reach(game);
        const auto before = checkEachSize(game, language);
        if (!GetParam().change) continue;
        game.resize({1920, 1080});
        GetParam().change(game);
        const auto after = checkEachSize(game, language, "-changed");
        for (std::size_t size = 0; size < windowSizes.size(); ++size) {
            EXPECT_THAT(support::movedControls(before[size], after[size]), testing::IsEmpty())
                << languageTags[language] << " " << windowSizes[size].width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, testing::ValuesIn(screens), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Online, Layout, testing::ValuesIn(onlineScreens()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Rules, Layout, testing::ValuesIn(pagesOfTheRules()),
                         testing::PrintToStringParamName());

/// Where a move clock or the table's name lies over a card or a free cell that the seat panels leave in view.
std::vector<std::string> cardsUnderTheOnlineParts() {
    engine::ui::layOutCanvases();
    const engine::Camera& camera = *Base.MainCamera;
    std::vector<engine::Vec2> cells;
    for (const Ref<Card>& card : Base.Game->SellectCard)
        cells.push_back(card->position());
    for (const Ref<FreeCell>& cell : FreeCell::all())
        if (cell->comformity) cells.push_back(cell->position());
    const float besideTheSeats = boardCamera().clearView().min.x;
    std::vector<std::string> faults;
    for (int seat = 0; seat <= seatCount; ++seat) {
        const std::string part = seat < seatCount ? "Timer" + std::to_string(seat) : "NomberRoom";
        if (!GameDriver::shown(part)) continue;
        const engine::Rect area = GameDriver::element(part).screenArea();
        for (const engine::Vec2 cell : cells) {
            engine::Rect seen =
                engine::Rect::around(camera.toScreen(cell), engine::Vec2(camera.pixelsPerUnit()));
            seen.min.x = std::max(seen.min.x, besideTheSeats);
            if (seen.min.x < seen.max.x && seen.grown(-0.5F).overlaps(area))
                faults.push_back(fmt::format("{} over the cell ({}, {})", part, cell.x, cell.y));
        }
    }
    return faults;
}

// A card is laid just beside the seat panels, clear of this device's clock but level with the next seat's.
TEST(OnlineTable, NoClockOrTableNameLiesOverACardBesideTheSeatPanels) {
    GameDriver game;
    game.openMenu();
    game.resize({1024, 768});
    onlineTable(game, 2);
    ownTurn(game);
    engine::ui::layOutCanvases();
    List<Ref<FreeCell>> cells = FreeCell::all();
    std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->comformity; });
    // The highest, which the view reaches without being pulled back.
    const auto height = [](const Ref<FreeCell>& cell) { return cell->position().y; };
    const engine::Vec2 cell = (*std::ranges::max_element(cells, {}, height))->position();
    engine::Camera& camera = *Base.MainCamera;
    const float side = camera.pixelsPerUnit();
    const engine::Rect ownSeat = GameDriver::element("Player0").screenArea();
    const engine::Vec2 topLeft{boardCamera().clearView().min.x + 2, ownSeat.min.y - 2};
    const engine::Vec2 centre = topLeft + engine::Vec2(side, -side) / 2.0F;
    const engine::Vec2 middle = engine::Vec2(engine::screen().size()) / 2.0F;
    camera.object().setPosition({cell - (centre - middle) / side, camera.object().position().z});
    game.runFrames();
    game.tapWorld(cell);
    game.runSeconds(1);
    ASSERT_TRUE(GameDriver::shown("ConfirmCard"));
    EXPECT_THAT(cardsUnderTheOnlineParts(), testing::IsEmpty());

    taps({"ConfirmCard", "ConfirmFigure"})(game);
    EXPECT_EQ(Base.gamerplay, 1);
    EXPECT_TRUE(GameDriver::shown("Timer1"));
    EXPECT_THAT(cardsUnderTheOnlineParts(), testing::IsEmpty());
}

} // namespace
} // namespace Tessavon
