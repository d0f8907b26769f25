#pragma once

#include "simulator/game_setup.h"
#include "simulator/move.h"

namespace sim {

/// How a seat ended the game.
struct SeatResult {
    int score = 0;
    std::array<int, 4> partScores{}; ///< Forest, river, field and hut area.
    int hunters = 0;                 ///< Left in the supply.
    int huts = 0;

    bool operator==(const SeatResult&) const = default;
};

/// What was seen of one game.
struct GameRecord {
    GameSetup setup;
    const Tessavon::CardTemplate* start = nullptr;
    std::vector<Move> moves;
    std::vector<SeatResult> seats;
    int misfits = 0; ///< Draws that fitted nowhere.
    int bonusCardsLeft = 0;
    int resumed = 0;                 ///< Pauses that went on in the same scene.
    int continued = 0;               ///< Pauses after which the game was left and continued from its files.
    std::vector<std::string> faults; ///< Repairs of the board, and exceptions.

    std::vector<double> turnSeconds; ///< For each move, the game time that its search took.
    double cpuSeconds = 0;
    double longestSearchFrame = 0; ///< In seconds of CPU time.
};

} // namespace sim
