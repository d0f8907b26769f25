/*
 * Drives the lobby from connection to room. The first frame prepares the shared player and mode
 * state and connects; from then on the network callbacks move `stages`, and onFrame turns that
 * state into the visible panel. A saved room is asked for again from onFrame, not from a callback,
 * because it has to wait for a room list and for the pause after a refusal. A refusal either
 * schedules another try or ends in Idle with a text in `failure`.
 */
#include "online/lobby/lobby.h"

#include "engine/world.h"
#include "localization/localization_manager.h"
#include "net/limits.h"
#include "online/online_seats.h"
#include "online/seat_secret.h"
#include "platform/configuration.h"
#include "platform/log.h"
#include "platform/media/unicode.h"
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"

#include <fmt/core.h>

namespace Tessavon {
namespace {

constexpr const char* gameVersion = "2";
constexpr const char* namePlayer = "Player ";
constexpr std::size_t shortestRoomName = 2;

/// After a crash the room counts the player as present until the server notices the silence, and is
/// closed until its master has heard of that.
constexpr double rejoinPatience = net::limits::silenceSeconds + 3;
constexpr double secondsBetweenRejoins = 1;

double now() {
    return engine::world().clock.realTime();
}

/// The key of the text that says why a room could not be entered, and what the player may do.
const char* reasonForRefusal(net::Refusal refusal, bool rejoining) {
    // The same refusal reads differently on a return: a missing room means that the table is gone,
    // while for a typed code it means that no such table exists.
    switch (refusal) {
    case net::Refusal::NickNameTaken: return "Lobby.AlreadySeated";
    case net::Refusal::SeatHeld: return "Lobby.SeatHeld";
    case net::Refusal::NoSuchRoom: return rejoining ? "Lobby.TableGone" : "Lobby.NoSuchTable";
    case net::Refusal::Full:
    case net::Refusal::Closed: return rejoining ? "Lobby.NoPlaceLeft" : "Lobby.JoinFailed";
    default: return "Lobby.JoinFailed";
    }
}

void prepareOnlinePlay() {
    SettingPlayer.LoadPlayer();
    SettingPlayer.LoadOnlinePlayer();
    Settings.LoadSettings();
    resetSeatsForOnline();
    SettingPlayer.iconPlayerOnlineLast = noIcon;
    SettingPlayer.colorPlayerOnlineLast = noColor;
    resetModesForOnline(DeckMode::BaseDeck);
    Base.continueonline = false;
    Settings.LoadVersion();
}

} // namespace

net::Address serverAddress() {
    const platform::ServerAddress& server = platform::configuration().server;
    return {server.host, server.port};
}

void Lobby::onCreate() {
    onlineClient().disconnect();
    multiplayer().listen(*this);
}

void Lobby::onFirstFrame() {
    // A broken connection is no news once the lobby is connected again; any other note then moves below
    // the room list.
    noteOutlastsConnecting_ = !multiplayer().hasNote("Online.Lost");
    connectingNote->text = multiplayer().takeNote();
    prepareOnlinePlay();
    connect();
    BaseState::RemovePool();
    SettingButtonPlayer();
    // This has to follow prepareOnlinePlay, which clears all mode flags but one; here the mode
    // last selected in the lobby is set again.
    GameMod(Base.GameModSelOnline);
}

void Lobby::connect() {
    // The nick name depends on the id alone, so a reconnect with an unchanged id presents the same
    // name, by which a held seat is recognised.
    const std::string nickName = namePlayer + Settings.idPlayer;
    platform::logInfo("Player's name is set to " + nickName);
    onlineClient().setSceneSync(true);
    onlineClient().connect(serverAddress(), gameVersion, nickName, seatSecret());
    stages = State::Connecting;
}

void Lobby::onFrame() {
    // Idle is 3 and `Loading` has the panels 0 to 2, so in Idle no index matches and all of them
    // are hidden.
    for (int panel = 0; panel < Loading.count(); ++panel)
        Loading[panel]->setActive(static_cast<int>(stages) == panel);
    connectingNote->object().setActive(!connectingNote->text.empty());
    // `rejoinFrom_` starts at 0, so the first try waits only for the room list. After a refusal
    // that may pass, onJoinFailed sets `continuegame` again and moves this time one second on.
    if (continuegame && loadlistroom && now() >= rejoinFrom_) {
        join(SettingPlayer.room);
        continuegame = false;
    }
    // Characters are counted, not bytes, so a code of eight characters enables the button whatever
    // their encoding.
    Connect->interactable = platform::characterCount(SearchRoom->text()) == roomNameLength;
    // The reason for a failure stays until the code changes; comparing with the last frame keeps
    // it from being wiped at once.
    if (SearchRoom->text() != typedCode_) {
        typedCode_ = SearchRoom->text();
        failure->text.clear();
    }
}

void Lobby::join(const std::string& name) {
    onlineClient().joinRoom(name);
    failure->text.clear();
    stages = State::Joining;
}

void Lobby::onConnectedToMaster() {
    platform::logInfo("Connected to Master");
    // The exchange empties the note even if it is not kept, so the connecting panel does not show
    // it again at the next reconnect.
    if (std::string note = std::exchange(connectingNote->text, {}); !note.empty() && noteOutlastsConnecting_)
        failure->text = std::move(note);
    onlineClient().joinLobby();
    SettingPlayer.LoadRoom();
    // A saved name of fewer than two bytes counts as no room. `Base.continueonline` marks the
    // whole return, including its retries, whereas `continuegame` only marks a request that is
    // still to be sent.
    continuegame = Base.continueonline = SettingPlayer.room.size() >= shortestRoomName;
    rejoinUntil_ = now() + rejoinPatience;
    stages = continuegame ? State::Joining : State::Idle;
}

void Lobby::onAuthenticationFailed() {
    stages = State::NotAccepted;
}

void Lobby::onConnectionLost() {
    for (Mode& mode : modes)
        mode.rooms.clear();
    // `loadlistroom` goes back to false as well, so that a return after the reconnect waits for a
    // new list instead of relying on the old one.
    continuegame = loadlistroom = false;
    connect();
}

void Lobby::onRoomListUpdate(const std::vector<net::RoomInfo>& rooms) {
    loadlistroom = true;
    // A room whose name gives no online mode is skipped, since there is no list to put it in.
    for (const net::RoomInfo& room : rooms)
        if (const auto mode = modeOfRoom(room.name)) modes[*mode].rooms.RemuveRooms(room);
}

void Lobby::onJoinedRoom() {
    multiplayer().loadRoomScene("NewGameOnline");
}

bool Lobby::mayRetryRejoin(net::Refusal refusal) const {
    // Only these two refusals can clear up by themselves, once the server has noticed that the old
    // connection is dead. The others are final at the first answer.
    const bool mayPass = refusal == net::Refusal::NickNameTaken || refusal == net::Refusal::Closed;
    return mayPass && Base.continueonline && now() < rejoinUntil_;
}

void Lobby::onJoinFailed(net::Refusal refusal) {
    // `stages` is left at Joining, so the player sees one continuous attempt. A refusal at second
    // 10 leads to the next request from second 11, until `rejoinUntil_` has passed.
    if (mayRetryRejoin(refusal)) {
        continuegame = true;
        rejoinFrom_ = now() + secondsBetweenRejoins;
        return;
    }
    platform::logInfo(fmt::format("Cannot join the room: {}", net::describe(refusal)));
    failure->text = LocalizationManager::Localize(reasonForRefusal(refusal, Base.continueonline));
    // The emptied name is saved too; otherwise the next connection would load it and try the same
    // room again.
    SettingPlayer.room.clear();
    SettingPlayer.SaveRoom();
    Base.continueonline = false;
    stages = State::Idle;
}

void Lobby::onCreateFailed(net::Refusal refusal) {
    platform::logInfo(fmt::format("Cannot create the room: {}", net::describe(refusal)));
    failure->text = LocalizationManager::Localize("Lobby.CreateFailed");
    stages = State::Idle;
}

} // namespace Tessavon
