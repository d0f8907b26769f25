#pragma once

#include "state/game_modes.h"
#include "state/set_card.h"

#include <array>
#include <vector>

namespace Tessavon::records {

/// The saved game's ad timer.
struct TimeGame {
    float timeGame = 0;

    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertyTT.sv";
    static constexpr std::string_view className = "TimeGame";
    static void members(auto& self, auto&& visit) { visit("timeGame", self.timeGame); }
};

/// The saved game's random extra cards, as indexes into the extra sets.
struct RandomAddCardsGeneral {
    std::array<int, randomGeneralCardCount> randomAddCardsGeneral{};
    std::array<int, randomBonusCardCount> randomAddCardsBonuses{};

    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertyRA.sv";
    static constexpr std::string_view className = "RandomAddCardsGeneral";
    static void members(auto& self, auto&& visit) {
        visit("randomAddCardsGeneral", self.randomAddCardsGeneral);
        visit("randomAddCardsBonuses", self.randomAddCardsBonuses);
    }
};

/// The moves of the last game that reached its final scoring.
struct SaveCards {
    std::vector<SetCard> setCards;

    static constexpr std::string_view file = "/qwerty/qwertyCC.sv";
    static constexpr std::string_view className = "SaveCards";
    static void members(auto& self, auto&& visit) { visit("setCards", self.setCards); }
};

/// The moves of the saved game, which a continued game goes on from. A record of the same kind as the moves
/// of the last finished game, in a file of its own, so that that file only ever holds a game that reached its
/// end.
struct SavedGameMoves : SaveCards {
    static constexpr std::string_view file = "/qwerty/qwertySGM.sv";
};

/// The diagnostic log.
struct SaveLog {
    std::string logs;

    static constexpr std::string_view file = "/Log.sv";
    static constexpr std::string_view className = "SaveLog";
    static void members(auto& self, auto&& visit) { visit("logs", self.logs); }
};

} // namespace Tessavon::records
