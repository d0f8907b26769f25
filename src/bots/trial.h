#pragma once

#include "board/card.h"
#include "flow/game.h"

namespace Tessavon {

/// The strength of a computer player. Each sees all that the one before it sees.
enum class Level {
    Novice = 0,  ///< Minds its own areas, and is content with a fair move.
    Casual = 1,  ///< Also sees what a move gives to its rivals.
    Skilled = 2, ///< Counts the cards left, weighs joins and holes, and takes the best move.
    Expert = 3,  ///< Also looks one card ahead, and keeps its last hunter in hand.
};

Level levelToMove();

/// How a kind of computer player looks ahead, in areas of every kind.
struct Foresight {
    /// Added to an area's open edges when the cards that fit them are averaged, out of caution.
    float spareEdges = 0.5F;
    /// It weighs later joins also for areas that it does not lead alone.
    bool watchesContestedAreas = true;
};

/// The drawn card lying on one cell in one rotation, as the seat to move sees it.
struct Trial {
    const Game& game;
    const Card& card;
    Level level;
    int addgamer;     ///< The extra hunters that the card brings.
    bool returnGamer; ///< The card sends a hunter of the seat home.
    Foresight foresight;

    bool atLeast(Level least) const { return level >= least; }
    int huntersInHand() const;
    int huntersOnBoard() const;
    /// Whether the seat would rather not part with its last hunter, as the game has long to go.
    bool sparesLastHunter() const;
    bool besideCard(const FreeCell& cell) const;
    /// How many sides or banks of the card the piece with that index reaches.
    int sidesReachedBy(int piece) const;
};

/// The other players at the table.
inline int rivalCount() {
    return Base.totalplay;
}

/// Whether the seats have the extra hunters of a game with both decks.
inline bool largeSupply() {
    constexpr int smallSupply = 5;
    return Base.FreeGamerMax > smallSupply;
}

/// General and bonus cards still in the deck.
inline int cardsLeft() {
    return Base.totalCard + Base.totalBonusCard;
}

} // namespace Tessavon
