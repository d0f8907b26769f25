/*
 * Finds the areas that a later card in a hole could join to a given area. An `AreasAcross`
 * function answers for one open edge by looking at the other sides of the hole's cell.
 * `areasBeyond` runs it over the open edges that pass a test, leaves out the area itself and thins
 * the repeats. `likelyNeighbours` and the `CheckPickEnd...` functions are that same walk with
 * `likelyToFill` as the test, the latter kept to holes beside the trial card. The lists hold plain
 * pointers and own nothing.
 */
#include "bots/look_ahead.h"

namespace Tessavon {
namespace {

using KindOf = AreaKind (*)(const Trigger& marker);

// A direction is multiplied by a number of steps, so these two must stay 1 and -1.
constexpr int clockwise = 1;
constexpr int counterClockwise = -1;

// Reads the kind noted on the marker itself, where `touchingKind` asks what touches it now.
AreaKind recordedKind(const Trigger& marker) {
    return marker.trig;
}

/// The main marker `steps` sides clockwise from the edge, on the same cell.
const Trigger& markerAfter(const Trigger& edge, int steps) {
    // Adding `sideCount` keeps the index from going negative: one step counterclockwise from side
    // 0 gives `sideCount - 1`.
    return *edge.freeCell->trig[(edge.side + steps + sideCount) % sideCount];
}

/// The other sides of the edge's cell that an area of `kind` touches.
std::vector<const Trigger*> otherSidesWith(AreaKind kind, const Trigger& edge) {
    std::vector<const Trigger*> sides;
    // Starting at 1 and stopping short of a full round leaves out the edge's own side.
    for (int steps = 1; steps < sideCount; ++steps)
        if (touchingKind(markerAfter(edge, steps)) == kind) sides.push_back(&markerAfter(edge, steps));
    return sides;
}

Areas areasOfKindAcross(AreaKind kind, const Trigger& edge) {
    Areas areas;
    for (const Trigger* side : otherSidesWith(kind, edge))
        areas.push_back(side->TouchCollider.get());
    return areas;
}

/// The field on that bank of a river side which one meets first when going round in `direction`.
Colliders* nearBank(const Trigger& river, int direction) {
    return river.Triggers[direction == clockwise ? Trigger::PreviousHalf : Trigger::NextHalf]
        ->TouchCollider.get();
}

/// Goes round the hole for up to `reach` sides, until a forest or a river is in the way.
void followField(const Trigger& edge, int direction, int reach, KindOf kindOf, Areas& fields) {
    for (int steps = 1; steps <= reach; ++steps) {
        const Trigger& side = markerAfter(edge, steps * direction);
        const AreaKind kind = kindOf(side);
        // A field side counts only right next to the edge, while a river gives its near bank at
        // any step and then ends the walk. Sides Field, None, River with a reach of 3 give the
        // field of the first and the near bank of the third.
        if (kind == AreaKind::Field && steps == 1) fields.push_back(side.TouchCollider.get());
        if (kind == AreaKind::River) fields.push_back(nearBank(side, direction));
        if (kind == AreaKind::River || kind == AreaKind::Forest) return;
    }
}

Areas fieldsAcross(const Trigger& edge, KindOf kindOf) {
    Areas fields;
    if (isBank(edge)) {
        // With 0 steps this is the main marker of the bank's own side, whose halves tell which
        // bank the edge is. The walk then leads away from that river, since its water closes the
        // other way round.
        const bool previousHalf = markerAfter(edge, 0).Triggers[Trigger::PreviousHalf] == &edge;
        followField(edge, previousHalf ? counterClockwise : clockwise, sideCount - 1, kindOf, fields);
    } else {
        // A whole side has a neighbour on either hand, and only those two are looked at.
        followField(edge, clockwise, 1, kindOf, fields);
        followField(edge, counterClockwise, 1, kindOf, fields);
    }
    return fields;
}

// Each entry is compared with the three before it in `areas`, dropped ones included, and not with
// `kept`. So A B A becomes A B, but in A B C D A the last A lies four places on and stays. Nulls
// are dropped, yet they take up a place among the three.
Areas withoutCloseRepeats(const Areas& areas) {
    constexpr std::ptrdiff_t memory = 3;
    Areas kept;
    for (auto entry = areas.begin(); entry != areas.end(); ++entry) {
        const auto recent = entry - std::min(entry - areas.begin(), memory);
        if (*entry && std::find(recent, entry, *entry) == entry) kept.push_back(*entry);
    }
    return kept;
}

Areas neighboursBesideCard(const Trial& trial, const Colliders& area, AreasAcross across) {
    return areasBeyond(area, across, [&](const Trigger& edge) {
        // The cheap test of position comes first, so cards are counted only for holes beside the
        // card.
        return trial.besideCard(*edge.freeCell) && likelyToFill(trial, area, edge);
    });
}

} // namespace

Areas forestsAcross(const Trigger& edge) {
    return areasOfKindAcross(AreaKind::Forest, edge);
}

Areas riversAcross(const Trigger& edge) {
    return areasOfKindAcross(AreaKind::River, edge);
}

Areas hutAreasAcross(const Trigger& edge) {
    Areas areas;
    // The marker of a river side leads to the river; the hut area is reached through the middle
    // marker below it.
    for (const Trigger* river : otherSidesWith(AreaKind::River, edge))
        areas.push_back(river->Triggers[Trigger::Middle]->TouchCollider.get());
    return areas;
}

Areas fieldsAcross(const Trigger& edge) {
    return fieldsAcross(edge, touchingKind);
}

Areas placedFieldsAcross(const Trigger& edge) {
    return fieldsAcross(edge, recordedKind);
}

bool isBank(const Trigger& edge) {
    // A main marker holds its halves in `Triggers`; a bank is itself such a half and holds none.
    return edge.Triggers.empty();
}

Areas areasBeyond(const Colliders& area, AreasAcross across, const EdgeTest& counts) {
    Areas found;
    for (const Ref<Trigger>& edge : area.trigs) {
        if (!counts(*edge)) continue;
        // Null entries pass this loop and are dropped by `withoutCloseRepeats`. The area itself
        // goes here, before it can take a place among the recent entries.
        for (Colliders* other : across(*edge))
            if (other != &area) found.push_back(other);
    }
    return withoutCloseRepeats(found);
}

bool likelyToFill(const Trial& trial, const Colliders& area, const Trigger& edge) {
    const CardCounter counter(trial);
    // For a closable area the hole is counted with `future` set, so a last open side is judged by
    // its worst neighbour. The closing `true` asks about filling this one hole, not about
    // completing the area.
    return counter.CheckSelCard(area, counter.CheckCards(*edge.freeCell, area.closable()), true);
}

Areas likelyNeighbours(const Trial& trial, const Colliders& area, AreasAcross across) {
    return areasBeyond(area, across, [&](const Trigger& edge) { return likelyToFill(trial, area, edge); });
}

Areas CheckPickEndForest(const Trial& trial, const Colliders& collider) {
    return neighboursBesideCard(trial, collider, forestsAcross);
}

Areas CheckPickEndRiver(const Trial& trial, const Colliders& collider) {
    return neighboursBesideCard(trial, collider, riversAcross);
}

Areas CheckPickEndField(const Trial& trial, const Colliders& collider) {
    return neighboursBesideCard(trial, collider, fieldsAcross);
}

Areas CheckPickEndPackRiver(const Trial& trial, const Colliders& collider) {
    return neighboursBesideCard(trial, collider, hutAreasAcross);
}

} // namespace Tessavon
