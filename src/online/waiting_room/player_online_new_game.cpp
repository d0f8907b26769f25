/*
 * Keeps the players' seat objects in step across the devices and settles clashes over icons and
 * colours. On the owner's device `copyIdentity` takes the values from `SettingPlayer` and `Base`
 * on each frame, and `writeState` settles clashes before it returns them; elsewhere `readState`
 * fills the same fields. A player looks only at those ahead in the room's list, so just one of two
 * rivals gives way.
 */
#include "online/waiting_room/player_online_new_game.h"

#include "online/online_seats.h"
#include "services/multiplayer.h"
#include "state/base.h"
#include "state/setting_player.h"

#include <algorithm>

namespace Tessavon {
namespace {

/// The seat objects of the players who entered before this one; null for one that has not spoken.
using SeatsAhead = std::vector<const PlayerOnlineNewGame*>;

SeatsAhead seatsAhead() {
    SeatsAhead seats;
    for (const net::Player& player : onlineClient().room()->players) {
        // The first player in the list gets an empty result and therefore has nobody to yield to.
        if (player.number == onlineClient().playerNumber()) break;
        seats.push_back(PlayerOnlineNewGame::find(player.nickName));
    }
    return seats;
}

/// This player's icon or colour, neither of which two players may share.
struct Choice {
    int PlayerOnlineNewGame::*ofSeat;
    // A reference into `SettingPlayer`, as is `previous`: a change made here reaches the seat with
    // the next `copyIdentity`.
    int& chosen;
    int& previous;
    int count;
    int none;

    bool heldBy(const auto& seats, int value) const {
        return std::ranges::any_of(seats, [&](const auto& seat) { return seat && (*seat).*ofSeat == value; });
    }

    // With 0 and 1 held ahead and 1 chosen, the search stops at 2. If every value is held, the
    // choice stays as it was.
    void takeLowestFreeIfHeld(const SeatsAhead& ahead) const {
        if (!heldBy(ahead, chosen)) return;
        int lowest = 0;
        while (lowest < count && heldBy(ahead, lowest))
            ++lowest;
        if (lowest < count) chosen = lowest;
    }

    /// Goes back to the previous choice if `rival` has this one, and tells whether it had.
    bool yieldTo(const PlayerOnlineNewGame& rival) const {
        if (chosen == none || rival.*ofSeat != chosen) return false;
        // The previous choice may have been taken since. The player's own seat is searched too, so
        // if the previous choice equals the present one, the result is `none`.
        if (heldBy(SettingPlayer.playerOnline, previous)) previous = none;
        chosen = previous;
        return true;
    }
};

Choice iconChoice() {
    return {&PlayerOnlineNewGame::iconPlayer, SettingPlayer.iconPlayerOnline,
            SettingPlayer.iconPlayerOnlineLast, iconCount, noIcon};
}

Choice colorChoice() {
    return {&PlayerOnlineNewGame::colorPlayer, SettingPlayer.colorPlayerOnline,
            SettingPlayer.colorPlayerOnlineLast, colorCount, noColor};
}

} // namespace

engine::Template PlayerOnlineNewGame::recipe() {
    return {"PlayerOnlineNewGame", [](Object& object) { object.add<PlayerOnlineNewGame>(); }};
}

const PlayerOnlineNewGame* PlayerOnlineNewGame::find(const std::string& nickName) {
    for (const auto& seat : SettingPlayer.playerOnline)
        if (seat && seat->NickName == nickName) return seat.get();
    return nullptr;
}

void PlayerOnlineNewGame::onFirstFrame() {
    SettingPlayer.playerOnline.push_back(this);
    // This runs for every seat object, not only the player's own, so each arrival withdraws the
    // local player's readiness.
    Base.ready = false;
    if (mine()) copyIdentity();
}

void PlayerOnlineNewGame::onFrame() {
    if (mine()) copyIdentity();
}

void PlayerOnlineNewGame::onDestroy() {
    SettingPlayer.playerOnline.remove(this);
}

void PlayerOnlineNewGame::copyIdentity() {
    NickName = owner().nickName;
    namePlayer = checkedName(SettingPlayer.namePlayerOnline);
    iconPlayer = SettingPlayer.iconPlayerOnline;
    colorPlayer = SettingPlayer.colorPlayerOnline;
    ready = Base.ready;
}

net::Values PlayerOnlineNewGame::writeState() {
    const SeatsAhead ahead = seatsAhead();
    // While a player ahead is still silent, a value that looks free may be taken. The check waits
    // until all have spoken, and `message` stays false until then, which also keeps the loop below
    // from yielding.
    if (!message && std::ranges::count(ahead, nullptr) == 0) {
        iconChoice().takeLowestFreeIfHeld(ahead);
        colorChoice().takeLowestFreeIfHeld(ahead);
        message = true;
    }
    copyIdentity();
    for (const PlayerOnlineNewGame* rival : ahead) {
        if (message && rival && (iconChoice().yieldTo(*rival) || colorChoice().yieldTo(*rival)))
            copyIdentity();
    }
    return {NickName, namePlayer, iconPlayer, colorPlayer, ready};
}

void PlayerOnlineNewGame::readState(const net::Values& values) {
    // The values go into locals first, so an update that does not fit or names somebody other than
    // the owner leaves the seat unchanged.
    std::string nickName;
    std::string name;
    int icon = noIcon;
    int color = noColor;
    bool isReady = false;
    if (!net::readAll(values, nickName, name, icon, color, isReady) || nickName != owner().nickName) return;
    NickName = nickName;
    namePlayer = checkedName(name);
    iconPlayer = checkedIcon(icon);
    colorPlayer = checkedColor(color);
    ready = isReady;
    message = true;
}

} // namespace Tessavon
