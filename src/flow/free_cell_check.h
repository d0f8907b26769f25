#pragma once

#include "board/card.h"
#include "board/cells/free_cell.h"

#include <map>

namespace Tessavon {

/// One look at the free cells around the placed cards. Every repair goes to the diagnostic log.
class FreeCellCheck {
public:
    /// Returns to the pool the cells that lie under a card or on another cell.
    explicit FreeCellCheck(const List<Ref<Card>>& board);

    /// Gives every open side of a card a cell that knows the side's kind. The cards' `checkBug` must be
    /// clear.
    void surroundCards();
    /// Copies the sides of the cards into the markers that face them.
    void copyCardSides() const;
    /// Switches off the markers that face neither a card nor a cell: no card can come there in this turn.
    void showNeededMarkers() const;

private:
    using Place = std::pair<long, long>;

    static Place placeOf(Vec3 position);
    const Card* cardAt(Vec3 position) const;
    FreeCell* cellAt(Vec3 position) const;
    void flagNeighbours(Vec3 position, SideFlags& flags) const;

    void keepUnlessSpare(FreeCell& cell);
    void checkBeside(const Card& card, int side);
    void mendMarker(FreeCell& cell, Trigger& marker);
    void addCell(Vec3 position);
    void copyCardSides(FreeCell& cell) const;

    const List<Ref<Card>>& board_;
    std::map<Place, const Card*> cards_;
    std::map<Place, FreeCell*> cells_;
};

} // namespace Tessavon
