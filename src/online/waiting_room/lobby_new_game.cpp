/*
 * Runs the waiting room, from entering it until the player leaves. Each player's choices live in a
 * networked PlayerOnlineNewGame; every frame gatherSeats copies them into the seat tables of
 * SettingPlayer, in the order of the room's players, and the rows, locks and buttons are then
 * drawn from those tables. Nothing on the screen is updated by single changes, so the order of
 * steps in onFrame matters. When the room is left, a note may be stored for the lobby, which is
 * loaded next.
 */
#include "online/waiting_room/lobby_new_game.h"

#include "engine/art.h"
#include "engine/world.h"
#include "localization/localization_manager.h"
#include "online/online_seats.h"
#include "online/room_event.h"
#include "online/room_name.h"
#include "online/waiting_room/player_online_new_game.h"
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"

#include <cmath>
#include <numbers>

namespace Tessavon {
namespace {

constexpr float secondsToFirstReminder = 12;
constexpr float secondsBetweenReminders = 5;
constexpr Color unusableLabel = Color::grey(0.7843137F).withAlpha(0.5F);

void fillSeat(int seat, const PlayerOnlineNewGame& from) {
    SettingPlayer.namePlayer[seat] = from.namePlayer;
    SettingPlayer.iconPlayer[seat] = from.iconPlayer;
    SettingPlayer.colorPlayer[seat] = from.colorPlayer;
    SettingPlayer.nickName[seat] = from.NickName;
    SettingPlayer.ready[seat] = from.ready;
    // The own seat is found anew each frame, because a seat is the player's position in the room
    // and can shift when somebody leaves.
    if (from.mine()) SettingPlayer.selectedPlayer = seat;
}

void vacateSeat(int seat) {
    SettingPlayer.namePlayer[seat] = SettingPlayer.nickName[seat] = vacantSeat;
    SettingPlayer.iconPlayer[seat] = noIcon;
    SettingPlayer.colorPlayer[seat] = noColor;
    SettingPlayer.ready[seat] = false;
}

void gatherSeats(const net::Room& room) {
    SettingPlayer.quantityPlayer = room.playerCount();
    SettingPlayer.randomgamerplayer = true;
    // A player whose networked object is not found is passed over, and the seat keeps what it held
    // in the frame before.
    for (int seat = 0; seat < seatCount; ++seat) {
        if (seat >= room.playerCount())
            vacateSeat(seat);
        else if (const auto* object = PlayerOnlineNewGame::find(room.players[seat].nickName))
            fillSeat(seat, *object);
    }
}

/// The key of the text that says what the start waits for; empty if nothing.
std::string obstacleToStart(const net::Room& room) {
    const auto isReady = [](const net::Player& player) {
        const auto* seat = PlayerOnlineNewGame::find(player.nickName);
        // A player without an object counts as not ready, so the start waits until everybody's
        // choices are known here.
        return seat && seat->ready;
    };
    if (!room.full()) return "NewOnline.WaitAllPlayer";
    return std::ranges::all_of(room.players, isReady) ? "" : "NewOnline.AllMustBeReady";
}

} // namespace

void LobbyNewGame::onFirstFrame() {
    // The room is used without a test, so this scene must be entered from within a room.
    const net::Room& room = *onlineClient().room();
    SettingPlayer.LoadOnlinePlayer();
    SettingPlayer.room = room.name;
    SettingPlayer.player =
        multiplayer().spawnNetworked(PlayerOnlineNewGame::recipe()).get<PlayerOnlineNewGame>();
    resetSeatsForOnline();
    SettingPlayer.quantityPlayer = room.maxPlayers();
    // A room whose name carries no mode digit is played with the base deck.
    resetModesForOnline(modeOfRoom(room.name).value_or(DeckMode::BaseDeck));

    multiplayer().listen(*this);
    // The list is emptied and then filled by hand with those already present, since they entered
    // before this object was listening.
    SettingPlayer.NamePlayerNewGame.clear();
    for (const net::Player& player : room.players)
        onPlayerEntered(player);

    NameEdit->edited.add(EndEditName);
    NameEdit->setText(SettingPlayer.namePlayerOnline);
    NameRoom->text =
        LocalizationManager::Localize("NewOnline.PlayersSettings") + "(" + roomTitle(room.name) + ")";
}

void LobbyNewGame::onFrame() {
    const net::Room* room = onlineClient().room();
    if (!room) return;
    remindOfReadyButton();
    // This comes before the drawing steps, which read the seat tables; after them, they would show
    // the choices of the frame before.
    gatherSeats(*room);
    OpenEditingPlayer();
    // The state is worked out anew each frame, so a full room that loses a player opens again.
    onlineClient().setOpen(!room->full());
    showRows(*room);
    showReadyButton();
    showStartButton(*room);
}

void LobbyNewGame::remindOfReadyButton() {
    // The first reminder comes after 12 seconds. `times` then goes back to 12 - 5 = 7, so the next
    // follows 5 seconds later. Time also runs on while the player is ready, so taking readiness
    // back after a long wait brings a reminder at once.
    if (times >= secondsToFirstReminder && !Base.ready) {
        start(AnimReady());
        times = secondsToFirstReminder - secondsBetweenReminders;
    } else {
        times += engine::frameTime();
    }
}

/// The button swells twice.
Routine LobbyNewGame::AnimReady() const {
    constexpr float seconds = 0.9F;
    constexpr float swell = 0.06F;
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::frameTime()) {
        // One full sine period is squared, which gives two equal humps: the scale is 1.06 at 0.225
        // and 0.675 seconds and back at 1 in the middle, at 0.45.
        const float wave = std::sin(2 * std::numbers::pi_v<float> * elapsed / seconds);
        Ready->object().setLocalScale(Vec3(1 + swell * wave * wave));
        co_await engine::nextFrame();
    }
    // The last frame of the loop rarely falls exactly on the end of the wave, so the scale is put
    // back explicitly.
    Ready->object().setLocalScale(Vec3(1));
}

void LobbyNewGame::OpenEditingPlayer() const {
    // A guest who has declared readiness can no longer change looks or name. The master is exempt,
    // because showReadyButton keeps `Base.ready` true for the master all the time.
    const bool locked = Base.ready && !onlineClient().isMaster();
    // The locks are rebuilt from nothing each frame, so a look that another player gives up
    // becomes available again. The own seat is left out, or the player's own choice would be
    // locked.
    looks->unlockAll();
    for (int seat = 0; seat < seatCount; ++seat)
        if (seat != SettingPlayer.selectedPlayer)
            looks->lock(SettingPlayer.iconPlayer[seat], SettingPlayer.colorPlayer[seat]);
    for (int index = 0; locked && index < iconCount; ++index)
        looks->lock(index, index);
    looks->show(SettingPlayer.iconPlayerOnline, SettingPlayer.colorPlayerOnline);
    NameEdit->interactable = !locked;
}

void LobbyNewGame::showRows(const net::Room& room) const {
    for (int seat = 0; seat < seatCount; ++seat) {
        const PlayerNewGame& row = *Player[seat];
        const bool taken = seat < room.playerCount();
        // Rows up to the room's size are shown, taken or not: with two players in a room for four,
        // rows 0 and 1 are filled, and 2 and 3 show the waiting text.
        row.object().setActive(seat < room.maxPlayers());
        row.object().get<ui::Panel>().look =
            seat == SettingPlayer.selectedPlayer ? theme::chosen : theme::well;
        row.DeletePayer->setActive(taken && onlineClient().isMaster());
        row.Ready->setActive(SettingPlayer.ready[seat]);
        row.showLook(SettingPlayer.iconPlayer[seat], SettingPlayer.colorPlayer[seat]);
        if (!taken) row.IconPlayer->sprite = engine::art("waiting_seat");
        row.NamePlayer->text =
            taken ? SettingPlayer.namePlayer[seat] : LocalizationManager::Localize("NewOnline.WaitingPlayer");
        row.NamePlayer->color = taken ? theme::cream : theme::muted;
    }
}

void LobbyNewGame::showReadyButton() const {
    const bool complete =
        SettingPlayer.iconPlayerOnline != noIcon && SettingPlayer.colorPlayerOnline != noColor;
    // The master needs no button and counts as ready. For a guest this line can only withdraw
    // readiness, which happens as soon as the icon or the colour is missing.
    Base.ready = onlineClient().isMaster() || (Base.ready && complete);
    Ready->object().setActive(!onlineClient().isMaster());
    Ready->interactable = complete;
    Ready->object().get<ui::Panel>().look = Base.ready ? theme::button : theme::confirmButton;
    readyLabel->text = LocalizationManager::Localize(Base.ready ? "NewOnline.NoReardy" : "NewOnline.Ready");
}

void LobbyNewGame::showStartButton(const net::Room& room) {
    const bool master = onlineClient().isMaster();
    const std::string obstacle = obstacleToStart(room);
    StartGame->object().setActive(master);
    StartGame->interactable = obstacle.empty();
    StartGame1->color = obstacle.empty() ? Color::white() : unusableLabel;
    SaveText->text = master && !obstacle.empty() ? LocalizationManager::Localize(obstacle) : "";
    // Restarting in every frame with an obstacle holds the pulses at their beginning. When the
    // last obstacle goes, update plays them through once; if a player takes readiness back and
    // gives it again, they play anew.
    if (master && obstacle.empty())
        pulses_.update();
    else
        pulses_.restart();
}

void LobbyNewGame::onLeftRoom() {
    const net::Departure departure = onlineClient().departure();
    // The note has to be stored before the lobby is loaded, as the lobby takes it in its first
    // frame. Other kinds of departure leave none.
    if (departure == net::Departure::Removed) multiplayer().leaveNote("Online.RemovedByHost");
    if (departure == net::Departure::Lost) multiplayer().leaveNote("Online.Lost");
    engine::world().scenes.load("Lobby");
}

void LobbyNewGame::onPlayerEntered(const net::Player& player) {
    SettingPlayer.NamePlayerNewGame.push_back(player.nickName);
}

void LobbyNewGame::onPlayerLeft(const net::Player& player) {
    SettingPlayer.NamePlayerNewGame.remove(player.nickName);
}

void LobbyNewGame::onEvent(const net::Event& event) {
    // Of the room events only these two are handled here; takeSeatItem still refuses them unless
    // the master sent them.
    if (event.code == codeOf(RoomEvent::Icons) || event.code == codeOf(RoomEvent::Colors))
        takeSeatItem(event);
}

} // namespace Tessavon
