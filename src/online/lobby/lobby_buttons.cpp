/*
 * Handles the controls of the lobby screen. Each handler first goes through act, then changes the
 * selection or starts a request whose outcome arrives in the network callbacks. The counters keep
 * players and bots together within seatCount, and SettingButtonPlayer redraws them after a change.
 */
#include "online/lobby/lobby.h"
#include "services/multiplayer.h"
#include "sound/sounds.h"
#include "state/base.h"

namespace Tessavon {
namespace {

constexpr int maxBots = seatCount - minPlayers;

// A button is disabled at its limit, so the number cannot be pushed past it from the screen; the
// handlers clamp it as well.
void show(const Lobby::Counter& counter, int number, int least, int most) {
    counter.number->text = std::to_string(number);
    counter.fewer->interactable = number > least;
    counter.more->interactable = number < most;
}

} // namespace

void Lobby::act() {
    playClick();
    failure->text.clear();
}

void Lobby::CreateRoom() {
    act();
    onlineClient().createRoom(newRoomName(), {.maxPlayers = quantityPlayer, .visible = visible});
    stages = State::Joining;
}

void Lobby::SearchJoinRoom() {
    act();
    const std::string& code = SearchRoom->text();
    // An empty code, or one that starts with 0 or a letter, sends no request and leaves `stages`
    // as it is.
    if (!code.empty() && code.front() >= '1' && code.front() <= '9') join(code);
}

void Lobby::JoinRoom(const std::string& name) {
    act();
    join(name);
}

void Lobby::SetGameMod(int mode) {
    act();
    GameMod(mode);
}

void Lobby::GameMod(int mode) {
    Base.GameModSelOnline = mode;
    for (int other = 0; other < onlineModeCount; ++other) {
        // newRoomName reads these flags: with mode 1 selected, the next room created gets a name
        // that starts with 2.
        Base.gameMod[other] = other == mode;
        modes[other].window->setActive(other == mode);
        modes[other].button->mark(other == mode);
    }
}

void Lobby::PlusPlayer() {
    act();
    quantityPlayer = std::min(quantityPlayer + 1, seatCount);
    // Bots give way to players. If all seats are spoken for, one more player takes one bot away.
    quantityBot = std::min(quantityBot, seatCount - quantityPlayer);
    SettingButtonPlayer();
}

void Lobby::MinusPlayer() {
    act();
    // The bots need no adjustment here, because fewer players only free seats.
    quantityPlayer = std::max(quantityPlayer - 1, minPlayers);
    SettingButtonPlayer();
}

void Lobby::PlusBot() {
    act();
    quantityBot = std::min(quantityBot + 1, maxBots);
    // Players give way in turn, but never below minPlayers, since `quantityBot` is at most
    // seatCount - minPlayers.
    quantityPlayer = std::min(quantityPlayer, seatCount - quantityBot);
    SettingButtonPlayer();
}

void Lobby::MinusBot() {
    act();
    quantityBot = std::max(quantityBot - 1, 0);
    SettingButtonPlayer();
}

void Lobby::SetVisible(bool listed) {
    act();
    visible = listed;
    SettingButtonPlayer();
}

void Lobby::SettingButtonPlayer() const {
    show(players, quantityPlayer, minPlayers, seatCount);
    show(bots, quantityBot, 0, maxBots);
    visibleMark->setActive(visible);
    hiddenMark->setActive(!visible);
}

} // namespace Tessavon
