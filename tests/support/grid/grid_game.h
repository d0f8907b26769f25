#pragma once

#include "simulator/move.h"
#include "support/grid/grid_points.h"

#include <stdexcept>

namespace support::grid {

/// A move that the rules forbid. The text says why.
class IllegalMove : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Seat {
    std::array<int, 4> partScores{}; ///< Forest, river, field and hut area.
    int fieldLeeway = 0;             ///< The field score may be this much higher; see `fieldPoints`.
    int hunters = 0;                 ///< In the supply.
    int huts = 0;
};

/// Replays a game on a plain grid: an independent referee for the real board.
class Game {
public:
    /// `mode` is the deck mode, 0 to 2.
    Game(int mode, int seatCount, const Tessavon::CardTemplate& start);

    /// Lays the card, sets and takes back its figures and scores what it closed. Throws `IllegalMove`.
    void play(const sim::Move& move);
    /// The final scoring.
    void finish();

    const std::vector<Seat>& seats() const { return seats_; }
    /// How often a general card has earned a bonus card.
    int bonusCardsEarned() const { return bonusCardsEarned_; }

private:
    struct Figure {
        int seat = 0;
        Part piece;
        bool isHut = false;
    };

    void checkTurn(const sim::Move& move) const;
    bool cardCarries(const sim::Move& move, FeatureTag tag) const;
    void takeBack(const sim::Move& move);
    void setFigure(int seat, Part piece);
    int& supplyOf(const Figure& figure);

    void scorePiece(int seat, Part piece);
    void scoreClosed(const Area& area);
    void springTrap(int seat, const Area& field, Cell cell);
    std::vector<int> leadersOf(const Area& area) const;
    void pay(int seat, AreaKind kind, int points);
    /// Takes the area's figures off the board.
    std::vector<Figure> clear(const Area& area);

    Board board_;
    AnimalValues values_;
    std::vector<Seat> seats_;
    std::vector<Figure> figures_;
    std::optional<int> lastSeat_;
    bool bonusDue_ = false;
    int bonusCardsEarned_ = 0;
};

} // namespace support::grid
