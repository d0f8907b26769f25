/*
 * Moves the seats, the online identity and the room between `SettingPlayer` and three record
 * files. The seat file also carries the mode, additions and options of `Base`, so loading the
 * seats changes both globals. A first online identity is built from `Settings.idPlayer`, so the id
 * has to be in place before `LoadOnlinePlayer` creates the file.
 */
#include "state/setting_player.h"

#include "state/base.h"
#include "state/records/player_records.h"
#include "state/records/record_file.h"
#include "state/save.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

using SeatFile = records::RecordFile<records::SavePlayer>;
using IdentityFile = records::RecordFile<records::SaveOnlinePlayer>;
using RoomFile = records::RecordFile<records::SaveRoom>;

// Takes both states as arguments, so that it can build a record of the defaults as well as of the
// globals. The order inside `gameMod` is mode, additions, options, and `LoadPlayer` reads it back
// by index.
records::SavePlayer recordOf(const SettingPlayerState& seats, const BaseState& game) {
    return {.quantityPlayer = seats.quantityPlayer,
            .randomgamerplayer = seats.randomgamerplayer,
            .gamerplay = seats.gamerplay,
            .namePlayer = seats.namePlayer,
            .iconPayer = seats.iconPlayer,
            .colorPlayer = seats.colorPlayer,
            .comp = seats.comp.items(),
            .complvl = seats.complvl,
            .gameMod = {{game.gameMod, game.gameAddition, game.options}}};
}

/// The player id begins with the date and time of the first start, and the time makes the name.
records::SaveOnlinePlayer firstIdentity() {
    constexpr std::size_t dateLength = 8;
    constexpr std::size_t timeLength = 6;
    // The id "ABCDEFGH123456xyz" gives "Player 123456". `substr` throws if it starts past the end,
    // so the start is capped at the length: the id "0" starts at 1 and gives just "Player ".
    return {.name = "Player " +
                    Settings.idPlayer.substr(std::min(dateLength, Settings.idPlayer.size()), timeLength)};
}

} // namespace

SettingPlayerState SettingPlayer;

std::string SettingPlayerState::NamePlayer(int icon) {
    // `icon` has to be from 0 to 7, as it indexes the names directly; `noIcon` is 10 and has no
    // name.
    return std::string(Settings.lang() == Settings.russian ? name0[icon] : name1[icon]);
}

void SettingPlayerState::LoadPlayer() {
    // The empty braces build fresh states, so a missing file gets the default seats and mode,
    // whatever the globals hold.
    const auto stored = SeatFile::readOrCreate(recordOf({}, {}));
    if (!stored) return;
    iconPlayer = stored->iconPayer;
    colorPlayer = stored->colorPlayer;
    quantityPlayer = stored->quantityPlayer;
    namePlayer = stored->namePlayer;
    comp = PerSeat<bool>(stored->comp);
    complvl = stored->complvl;
    randomgamerplayer = stored->randomgamerplayer;
    gamerplay = stored->gamerplay;
    if (const auto& modes = stored->gameMod) {
        Base.gameMod = (*modes)[0];
        Base.gameAddition = (*modes)[1];
        Base.options = (*modes)[2];
    } else {
        // The file had no modes, so the seats just loaded are written back together with the modes
        // that `Base` holds now.
        SeatFile::write(recordOf(*this, Base));
    }
}

// If the saved game cannot be removed, the seat file is left alone too.
bool SettingPlayerState::SavePlayer() const {
    // In this order, so that no crash leaves the old game with the new seats.
    return Save::removeSavedGame() && SeatFile::write(recordOf(*this, Base));
}

void SettingPlayerState::LoadOnlinePlayer() {
    const auto stored = IdentityFile::readOrCreate(firstIdentity());
    if (!stored) return;
    namePlayerOnline = stored->name;
    iconPlayerOnline = stored->icon;
    colorPlayerOnline = stored->color;
}

bool SettingPlayerState::SaveOnlinePlayer() const {
    return IdentityFile::write({namePlayerOnline, iconPlayerOnline, colorPlayerOnline});
}

void SettingPlayerState::LoadRoom() {
    if (const auto stored = RoomFile::readOrCreate({room})) room = stored->room;
}

bool SettingPlayerState::SaveRoom() const {
    return RoomFile::write({room});
}

} // namespace Tessavon
