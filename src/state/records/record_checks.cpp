/*
 * Defines the value tests for the settings, player, statistics and companion records. Each `check`
 * stops at its first failed test by throwing, and returns silently if the record is usable. Lists
 * that older files lack pass when missing but fail when present and too short.
 */
#include "state/records/checks.h"
#include "state/records/companion_records.h"
#include "state/records/player_records.h"
#include "state/records/settings_records.h"
#include "state/records/statistics_record.h"

namespace Tessavon::records {
namespace {

// The `none` value skips the range test, so an empty choice passes although it is no valid index.
void requireIndexOrNone(int value, int count, int none, std::string_view member) {
    if (value != none) requireWithin(value, 0, count - 1, member);
}

} // namespace

void SaveSettings::check() const {
    requireItems(rtt, 1, "rtt");
    requireItems(help, 1, "help");
    requireItems(vibration, 1, "vibration");
}

void SavePlayer::check() const {
    requireWithin(quantityPlayer, minPlayers, seatCount, "quantityPlayer");
    // Relies on the player count tested above, which keeps the upper bound from going negative.
    // With 3 players and no random start, 0 to 2 pass; with a random start any seat index does.
    requireWithin(gamerplay, 0, (randomgamerplayer ? seatCount : quantityPlayer) - 1, "gamerplay");
    requireAllWithin(complvl, 0, computerLevelCount - 1, "complvl");
    for (int seat = 0; seat < seatCount; ++seat) {
        requireIndexOrNone(iconPayer[seat], iconCount, noIcon, "iconPayer");
        requireIndexOrNone(colorPlayer[seat], colorCount, noColor, "colorPlayer");
        const bool isFilled = iconPayer[seat] != noIcon && colorPlayer[seat] != noColor;
        // Seats below the player count need both an icon and a colour. With 3 players, seats 0 to
        // 2 must be filled, while later ones may be empty or half filled.
        require(isFilled || seat >= quantityPlayer, "quantityPlayer", "counts an empty seat");
    }
    // One list each for the mode, the additions and the options.
    requireItems(gameMod, 3, "gameMod");
}

void SaveOnlinePlayer::check() const {
    requireIndexOrNone(icon, iconCount, noIcon, "icon");
    requireIndexOrNone(color, colorCount, noColor, "color");
}

void SaveStatisticsGame::check() const {
    requireWithin(Rating, 0, largestCount, "Rating");
    requireWithin(RatingMax, 0, largestCount, "RatingMax");
    requireAllWithin(NumberGames, 0, largestCount, "NumberGames");
    requireAllWithin(WinGames, 0, largestCount, "WinGames");
    requireWithin(NumberGamesRate, 0, largestCount, "NumberGamesRate");
}

void TimeGame::check() const {
    // Negative times are accepted; the bounds mainly keep out NaN, infinities and absurd sizes.
    requireWithin(timeGame, -largestCount, largestCount, "timeGame");
}

void RandomAddCardsGeneral::check() const {
    requireAllWithin(randomAddCardsGeneral, 0, largestCount, "randomAddCardsGeneral");
    requireAllWithin(randomAddCardsBonuses, 0, largestCount, "randomAddCardsBonuses");
}

} // namespace Tessavon::records
