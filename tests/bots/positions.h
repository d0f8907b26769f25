#pragma once

#include "bots/trial.h"
#include "support/game_table.h"

namespace Tessavon::test {

inline constexpr const char* meadow = "field 0 1 2 3";
inline constexpr const char* forestEnd = "forest 0 | field 1 2 3";
inline constexpr const char* forestCorner = "forest 0 1 | field 2 3";
inline constexpr const char* spring = "river 0 | field 00 01 1 2 3 | hut 0";

struct LaidCard {
    std::string card;
    Vec2 cell;
    int figure = Card::noFigure;
};

/// A board on which seats 0 and 1 have laid `moves` by turns, all unturned, and `drawn` is to be laid.
struct Position {
    std::string start;
    std::vector<LaidCard> moves;
    LaidCard drawn;
    /// The deck holds fifteen of each of these besides the drawn card, and one meadow as its bonus card.
    std::vector<std::string> stock{forestEnd, spring};
};

class PositionTable : public support::GameTable {
public:
    explicit PositionTable(const Position& position, support::DriverOptions options = {})
        : GameTable(setupOf(position), options), cell_(position.drawn.cell) {
        for (const LaidCard& move : position.moves)
            play({move.cell, move.figure});
    }

    /// Puts the drawn card on its cell, where it joins the board as in a trial.
    void tryCard() {
        drop(cell_);
        runFrames(2);
    }

    /// That trial through the eyes of a seat, which remembers no count from an earlier one.
    static Trial seenBy(int seat, Level level, Foresight foresight = {}) {
        Base.gamerplay = seat;
        for (const Ref<FreeCell>& cell : FreeCell::all())
            cell->countnocard = FreeCell::notCounted;
        return {game(), *game().Newcard, level, 0, false, foresight};
    }

private:
    static support::TableSetup setupOf(const Position& position) {
        support::TableSetup setup{.start = position.start, .bonus = {meadow}};
        for (const LaidCard& move : position.moves)
            setup.general.push_back(move.card);
        setup.general.push_back(position.drawn.card);
        for (const std::string& card : position.stock)
            setup.general.insert(setup.general.end(), 15, card);
        return setup;
    }

    Vec2 cell_;
};

} // namespace Tessavon::test
