/*
 * Builds one valid instance of each record for the tests to write, mutate or damage. oneOfEach
 * gathers them in a tuple and forEachRecord hands them to a visitor one by one, so a record added
 * to the tuple joins the round trip and mutation tests.
 */
#pragma once

#include "state/records/companion_records.h"
#include "state/records/player_records.h"
#include "state/records/saved_game_record.h"
#include "state/records/settings_records.h"
#include "state/records/statistics_record.h"

#include <tuple>

/// Small records that pass their checks and have something in every kind of member.
namespace Tessavon::records::samples {

// Damage tests rely on these numbers: seats 0 to 2 have an icon and a color, the rest hold noIcon
// and noColor, and gamerplay 2 is the last seat in use.
inline SavePlayer seats() {
    return {.quantityPlayer = 3,
            .gamerplay = 2,
            .namePlayer = {"Max", "Элли", "Robert"},
            .iconPayer = {0, 1, 2, noIcon, noIcon, noIcon},
            .colorPlayer = {0, 1, 5, noColor, noColor, noColor},
            .comp = {false, true, true},
            .complvl = {2, 1, 3},
            .gameMod = std::vector<SavePlayer::ModeFlags>{{false, true}, {true}, {}}};
}

inline PathsCollider occupiedPiece() {
    // A third and -1e-7 have no short decimal form or need an exponent, so they show whether the
    // points keep their exact value as text.
    const Vec2 outline[] = {{-0.5F, 0.5F}, {0.1F, 1.0F / 3}, {0, -1e-7F}};
    PathsCollider piece = PathsCollider::present();
    piece.pathsCollider = {ElementCollider::fromPoints(outline)};
    piece.gameplay = {1};
    piece.typegameplay = {2};
    piece.posgamerX = piece.posgamerY = {0.25F};
    piece.special = {{.specialgameplay = 1, .specialspritename = {"Field"}}};
    return piece;
}

// The lists must agree for the record to pass its checks: two names, two card numbers and two
// partScore entries. totalplayer is 1 although Score has two entries, so it acts as the highest
// player index.
inline Cards game() {
    return {.nameCards = {"Start", "Card7(Clone)"},
            .cards = {{{occupiedPiece()}}, {{PathsCollider::merged(), occupiedPiece()}}},
            .nombercard = {0, 7},
            .selcard = 12,
            .poscardX = {0, 1},
            .posfreecellX = {2},
            .posfreecellY = {0},
            .partScore = {{}, {{4, 0, 0, 0}}},
            .totalplayer = 1,
            .gamerplay = 1,
            .Score = {0, 4},
            .orthographicSize = 3};
}

inline auto oneOfEach() {
    const std::vector flag{true};
    return std::tuple(SaveSettings{false, true, false, true, 2, flag, flag, flag},
                      SaveVersionGame{"05032025090703", "1.0.0"}, seats(), SaveOnlinePlayer{"Player 1", 3, 4},
                      SaveRoom{"4711"}, game(), TimeGame{12.5F}, RandomAddCardsGeneral{{3, 1}, {2}},
                      SaveCards{{{"Card7", 7, 1}, {"Card40", 40}}}, SaveLog{"\nPause true\n"},
                      SaveStatisticsGame{1310, 1350, true, {3, 1}, {3}, true, 2});
}

// The records live in a temporary tuple until the last visit returns, so a visitor must not keep a
// reference.
void forEachRecord(auto&& visit) {
    std::apply([&](const auto&... record) { (visit(record), ...); }, oneOfEach());
}

} // namespace Tessavon::records::samples
