/*
 * Takes free cells from the pool, finds them by a name made from their position, and gives them
 * back. A cell starts as provisional and is established by FalseCreate, which onFrame calls in the
 * stages that end or begin a turn and during a pause that holds it. A cell under a card remembers
 * the neighbours it made in freecell, and removes them when it is shown again. Remuve restores the
 * starting state, on which the next take relies.
 */
#include "board/cells/free_cell.h"

#include "board/pools.h"
#include "board/turn.h"
#include "board/turn_controller.h"
#include "engine/world.h"
#include "state/base.h"

#include <fmt/format.h>

#include <cmath>

namespace Tessavon {
namespace {

constexpr Vec3 farAway{1000, 1000, 0};

/// The side by which `position` lies off a limited table.
std::optional<int> sideOffTable(Vec3 position) {
    // The product keeps only the coordinate along the side, positive when it points outwards. With
    // a limit of 3, the position (-4, 0) gives 4 on the side whose offset is (-1, 0). A position
    // that is off on two sides yields the lower side.
    for (int side = 0; side < sideCount; ++side) {
        const Vec3 outwards = sideOffset(side) * position;
        if (outwards.x > Base.tableSizeNomberX || outwards.y > Base.tableSizeNomberY) return side;
    }
    return std::nullopt;
}

/// The cell under the card is hidden, so a search would miss it.
FreeCell* findEvenIfChosen(Vec3 position) {
    const Ref<FreeCell>& chosen = controller().SelectFreeCell;
    return chosen && engine::samePosition(chosen->position(), position) ? chosen.get()
                                                                        : FreeCell::find(position);
}

} // namespace

FreeCell& FreeCell::take(Vec3 position) {
    Object& object = engine::world().pool.take(PoolId::FreeCell);
    // Position and name are set together because find searches by name alone; a cell moved without
    // a new name would be found at its old place.
    auto& cell = object.setPosition(position).setName(nameAt(position)).get<FreeCell>();
    cell.countnocard = notCounted;
    cell.SetTableSize();
    return cell;
}

std::string FreeCell::nameAt(Vec3 position) {
    // Rounding absorbs small errors in position: x values of 1.9999 and 2.0001 both give 2.
    return fmt::format("FreeCell({},{})", std::lround(position.x), std::lround(position.y));
}

FreeCell* FreeCell::find(Vec3 position) {
    const Object* object = engine::world().objects.findByName(nameAt(position));
    return object ? object->find<FreeCell>() : nullptr;
}

List<Ref<FreeCell>> FreeCell::all() {
    return engine::world().objects.findByTag<FreeCell>(freeCellTag);
}

Sides FreeCell::sides() const {
    Sides kinds;
    for (int side = 0; side < sideCount; ++side)
        kinds[side] = trig[side]->trig;
    return kinds;
}

void FreeCell::onEnable() {
    for (Ref<FreeCell>& provisional : freecell)
        if (const Ref<FreeCell> cell = std::exchange(provisional, nullptr)) cell->Remuve();
}

void FreeCell::onFrame() {
    if (Base.Stages == Stage::RecordMove || Base.Stages == Stage::StartTurn || heldByPause()) FalseCreate();
    // A provisional cell neither takes taps nor tests the card. The tap is judged by the fit found
    // before this frame's test.
    if (localPersonToMove() && !NowCreate) {
        onClick();
        ResetFreeCell();
    }
    GetAlpha();
}

void FreeCell::NewFreeCell() {
    for (int side = 0; side < sideCount; ++side) {
        if (trig[side]->trig != AreaKind::None) continue;
        const Vec3 place = position() + sideOffset(side);
        // A provisional cell there belongs to the card's last place and is about to go.
        const FreeCell* existing = findEvenIfChosen(place);
        if (!existing || existing->NowCreate) freecell[side] = take(place);
    }
}

void FreeCell::SetTableSize() {
    if (!Base.options[RuleOption::LimitedTable]) return;
    if (const auto side = sideOffTable(position())) trig[*side]->trig = AreaKind::Blocked;
}

void FreeCell::FalseCreate() {
    countnocard = notCounted;
    NowCreate = false;
}

void FreeCell::Remuve() {
    engine::world().pool.giveBack(object().setPosition(farAway));
    for (const Ref<Trigger>& marker : trig)
        marker->reset();
    // Forgotten here, because onEnable removes whatever is still listed, and the object's next use
    // would otherwise take away cells that belong to the board.
    freecell = {};
    trigs = {};
    comformity = false;
    NowCreate = true;
    countcards = plentyOfCards;
    click_.cancel();
    sizeX = sizeXnow = 0;
    showAsDead(false);
    // Comes after the opacity and the sign are reset, so that the cell leaves the pool invisible.
    paint();
}

} // namespace Tessavon
