#pragma once

#include "bots/card_counter.h"

#include <functional>

// Which areas a later card could join to an area of the trial card.

namespace Tessavon {

using Areas = std::vector<Colliders*>;

/// The areas that a card in the hole at an open edge could join to it. An entry may be null.
using AreasAcross = Areas (*)(const Trigger& edge);

Areas forestsAcross(const Trigger& edge);
Areas riversAcross(const Trigger& edge);
Areas hutAreasAcross(const Trigger& edge);
Areas fieldsAcross(const Trigger& edge);
/// As `fieldsAcross`, but blind to the trial card.
Areas placedFieldsAcross(const Trigger& edge);

/// Whether the edge is a bank beside a river rather than a whole side.
bool isBank(const Trigger& edge);

using EdgeTest = std::function<bool(const Trigger& edge)>;

/// The other areas across those open edges of `area` that pass `counts`. An area found again soon after is
/// listed once; found again later, it is worth counting twice.
Areas areasBeyond(const Colliders& area, AreasAcross across, const EdgeTest& counts);

/// Whether the hole at an open edge of `area` is likely to get a card soon.
bool likelyToFill(const Trial& trial, const Colliders& area, const Trigger& edge);

/// The areas beyond all holes of `area` that are likely to fill.
Areas likelyNeighbours(const Trial& trial, const Colliders& area, AreasAcross across);

// The same for only the holes beside the trial card.
Areas CheckPickEndForest(const Trial& trial, const Colliders& collider);
Areas CheckPickEndRiver(const Trial& trial, const Colliders& collider);
Areas CheckPickEndField(const Trial& trial, const Colliders& collider);
Areas CheckPickEndPackRiver(const Trial& trial, const Colliders& collider);

} // namespace Tessavon
