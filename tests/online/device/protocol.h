#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

/// What a test and the program `tessavon-test-device` tell each other, one line of JSON each in turn.
namespace support::device {

inline constexpr double frameSeconds = 0.1;

/// What the person at a device does on their turn.
enum class Habit {
    Plays,
    Idles,
    Hesitates, ///< Lays the card, but never ends the move.
    Forges,    ///< Plays, and at once sends a legal move of its own making for every other seat's turn.
    Ponders,   ///< Plays once ten seconds of the clock are gone.
};

/// Where a card was laid, and on which of its areas a figure was set (-1 none).
struct Move {
    bool known = false;
    float x = 0;
    float y = 0;
    int rotation = 0;
    int figure = -1;
};

/// Every order runs at least one frame.
struct Order {
    Habit habit = Habit::Plays;
    double seconds = frameSeconds;
    std::string tap;  ///< An element to tap first,
    std::string type; ///< and a text to type into it.
    Move unlike;      ///< If known, the person makes some other move where the card allows it.
};

struct Status {
    std::string scene;
    std::string room;
    std::string note; ///< What the menu or the lobby says of why the player is there.
    bool connected = false;
    bool master = false;
    int seat = -1;
    int mover = -1;
    int moves = 0; ///< The length of the move list.
    Move lastMove;
    bool mayMove = false;
    bool cardOnTable = false;
    bool finished = false;
    int discards = 0;
    int takeBacks = 0;
    int committed = 0; ///< Moves that the person ended in this frame.
    /// The countdown that the timer of the seat to move shows, in seconds; -1 while none is shown.
    int clock = -1;
    /// Of a finished game: the seats, the moves, the cards as they lie, the scores and the supplies.
    std::string outcome;
    /// The seconds that the order took on the wall clock.
    double busySeconds = 0;
    /// The lines of the debug log since the last status.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Move, known, x, y, rotation, figure)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Order, habit, seconds, tap, type, unlike)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Status, scene, room, note, connected, master, seat, mover, moves, lastMove,
                                   mayMove, cardOnTable, finished, discards, takeBacks, committed, clock,
                                   outcome, busySeconds, warnings, errors)

} // namespace support::device
