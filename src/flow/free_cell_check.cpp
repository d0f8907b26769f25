/*
 * Compares the free cells with a snapshot of the board, both keyed by rounded position, and mends
 * what disagrees. Building the object drops spare cells; surroundCards() then fills gaps beside
 * cards and mends blank markers. showNeededMarkers() has to come after that, because added cells
 * change which markers have a neighbour.
 */
#include "flow/free_cell_check.h"

#include "board/turn_controller.h"
#include "state/base.h"

#include <cmath>

namespace Tessavon {
namespace {

/// Fixed steps for the contacts of a replaced cell to settle.
constexpr int stepsAfterRepair = 5;

void report(const std::string& text) {
    TurnController::ErrorText(text);
}

// The card being laid is not in the board list yet, so without this test its place could pass for
// an empty one and be given a cell.
bool beingLaidAt(Vec3 position) {
    const Ref<Card>& card = controller().Newcard;
    return card && engine::samePosition(card->position(), position);
}

} // namespace

// Cards are entered first because keepUnlessSpare() looks them up. The board is held by reference
// and its cards by plain pointers, so it must outlive this object unchanged.
FreeCellCheck::FreeCellCheck(const List<Ref<Card>>& board) : board_(board) {
    for (const Ref<Card>& card : board)
        cards_[placeOf(card->position())] = card.get();
    for (const Ref<FreeCell>& cell : FreeCell::all())
        keepUnlessSpare(*cell);
}

// Rounding absorbs float noise: an x of 2.9998 and one of 3.0001 both give 3. z plays no part.
FreeCellCheck::Place FreeCellCheck::placeOf(Vec3 position) {
    return {std::lround(position.x), std::lround(position.y)};
}

const Card* FreeCellCheck::cardAt(Vec3 position) const {
    const auto found = cards_.find(placeOf(position));
    return found == cards_.end() ? nullptr : found->second;
}

FreeCell* FreeCellCheck::cellAt(Vec3 position) const {
    const auto found = cells_.find(placeOf(position));
    return found == cells_.end() ? nullptr : found->second;
}

void FreeCellCheck::flagNeighbours(Vec3 position, SideFlags& flags) const {
    for (int side = 0; side < sideCount; ++side) {
        const Vec3 beside = position + sideOffset(side);
        if (cardAt(beside) || cellAt(beside) || beingLaidAt(beside)) flags[side] = true;
    }
}

void FreeCellCheck::keepUnlessSpare(FreeCell& cell) {
    const bool underCard = cardAt(cell.position()) != nullptr;
    // emplace() fails on a place already taken, so the first cell met there stays and later ones
    // are removed.
    if (!underCard && cells_.emplace(placeOf(cell.position()), &cell).second) return;
    report(cell.object().name() + (underCard ? " on Card " : " 2 copies"));
    if (underCard) Base.io = 0;
    cell.Remuve();
}

void FreeCellCheck::surroundCards() {
    for (const Ref<Card>& card : board_) {
        flagNeighbours(card->position(), card->checkBug);
        for (int side = 0; side < sideCount; ++side)
            checkBeside(*card, side);
    }
}

void FreeCellCheck::checkBeside(const Card& card, int side) {
    const Vec3 beside = card.position() + sideOffset(side);
    if (!card.checkBug[side]) {
        report("No FreeCell " + positionText(beside));
        addCell(beside);
    } else if (FreeCell* cell = cellAt(beside)) {
        Trigger& marker = *cell->trig[oppositeSide(side)];
        if (marker.trig == AreaKind::None) mendMarker(*cell, marker);
    }
}

void FreeCellCheck::mendMarker(FreeCell& cell, Trigger& marker) {
    const std::string name = cell.object().name();
    report(name + " trig==0!");
    const auto accepts = [&](const Ref<Card>& card) { return card->CheckFreeCell(marker); };
    if (std::ranges::any_of(board_, accepts)) return report(name + "/ trig==0 fixed");

    // This overwrites the map entry of the place, so the map no longer points to the old cell when
    // that is removed.
    addCell(cell.position());
    cell.Remuve();
    report(name + "/ trig==0 not fixed");
    // The count rises by one in each fixed step, so from -5 it needs five steps to reach 0.
    Base.io = -stepsAfterRepair;
}

// The paths beside the new cell may have been hidden, and its markers must hold for this very turn.
void FreeCellCheck::addCell(Vec3 position) {
    for (const Ref<Card>& card : board_)
        card->showAllPaths();
    FreeCell& cell = FreeCell::take(position);
    cell.FalseCreate();
    cells_[placeOf(position)] = &cell;
    copyCardSides(cell);
}

void FreeCellCheck::copyCardSides() const {
    for (const auto& [place, cell] : cells_)
        copyCardSides(*cell);
}

void FreeCellCheck::copyCardSides(FreeCell& cell) const {
    for (int side = 0; side < sideCount; ++side) {
        const Card* neighbour = cardAt(cell.position() + sideOffset(side));
        // The marker on one side of the cell faces the opposite side of the neighbour. Without a
        // placed card there, the old kind is wiped.
        cell.trig[side]->trig = neighbour ? neighbour->sides()[oppositeSide(side)] : AreaKind::None;
    }
    cell.SetTableSize();
}

void FreeCellCheck::showNeededMarkers() const {
    for (const Ref<FreeCell>& cell : FreeCell::all()) {
        // flagNeighbours() only sets flags, so one left from an earlier pass would keep its marker
        // on.
        cell->ResetCheckBug();
        flagNeighbours(cell->position(), cell->checkBug);
        for (int side = 0; side < sideCount; ++side)
            cell->trig[side]->object().setActive(cell->checkBug[side]);
    }
}

} // namespace Tessavon
