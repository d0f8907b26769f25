/*
 * Gives the pool a name and a builder for each kind of piece, then lets the listed pairs of layers
 * meet. Hunters and huts share one class and differ only in their builder.
 */
#include "board/pools.h"

#include "board/cells/free_cell.h"
#include "board/figures/scores.h"
#include "engine/world.h"

namespace Tessavon {

void prepareBoard() {
    engine::World& world = engine::world();
    world.pool.define(PoolId::FreeCell, {"FreeCell", FreeCell::build});
    world.pool.define(PoolId::Hunter, {"Hunter", Gamer::buildHunter});
    world.pool.define(PoolId::Hut, {"Hut", Gamer::buildHut});
    world.pool.define(PoolId::Score, {"Score", Scores::build});
    for (const auto& [layer, otherLayer] : meetingLayers())
        world.contacts.letMeet(layer, otherLayer);
}

} // namespace Tessavon
