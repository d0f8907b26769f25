/*
 * Answers who holds which seat and resets the shared seat and mode tables for an online game. The
 * seat table in SettingPlayer stores nick names, and a seat counts only if it is in play. The
 * checked functions bring values from other devices into range before they are stored.
 */
#include "online/online_seats.h"

#include "platform/media/unicode.h"
#include "state/base.h"
#include "state/setting_player.h"

#include <numeric>

namespace Tessavon {
namespace {

/// The level at which the computer stands in for an absent player.
constexpr int standInLevel = 2;

} // namespace

bool seatHeldBy(int seat, std::string_view nickName) {
    // `Base.totalplay` is the last seat in play, not a count: with 2, the seats 0, 1 and 2
    // qualify. The range tests come first, as they guard the index into the table.
    return seat >= 0 && seat <= Base.totalplay && seat < seatCount && net::isNickName(nickName) &&
           SettingPlayer.nickName[seat] == nickName;
}

bool holdsSeat(std::string_view nickName) {
    for (int seat = 0; seat < seatCount; ++seat)
        if (seatHeldBy(seat, nickName)) return true;
    return false;
}

const net::Player* holderOf(const net::Room& room, int seat) {
    // seatHeldBy tests the range too, but the table is indexed before that call.
    if (seat < 0 || seat >= seatCount) return nullptr;
    const std::string& nickName = SettingPlayer.nickName[seat];
    // Null also results if the seat is held but its player is not in the room at present.
    return seatHeldBy(seat, nickName) ? room.find(nickName) : nullptr;
}

void resetSeatsForOnline() {
    SettingPlayer.iconPlayer.fill(noIcon);
    // Seat 0 gets colour 0, seat 1 colour 1 and so on, so no two seats start with the same one.
    std::iota(SettingPlayer.colorPlayer.begin(), SettingPlayer.colorPlayer.end(), 0);
    SettingPlayer.namePlayer = {};
    SettingPlayer.comp = {};
    SettingPlayer.complvl.fill(standInLevel);
}

void resetModesForOnline(int mode) {
    Base.online = true;
    Base.LoadGame = Base.PauseGame = false;
    Base.gameMod = Base.gameAddition = Base.options = {};
    Base.gameMod[mode] = true;
}

int checkedIcon(int icon) {
    return icon >= 0 && icon < iconCount ? icon : noIcon;
}

int checkedColor(int color) {
    return color >= 0 && color < colorCount ? color : noColor;
}

std::string checkedName(const std::string& name) {
    return std::string(platform::firstCharacters(platform::singleLine(name), longestName));
}

} // namespace Tessavon
