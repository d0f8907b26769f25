#pragma once

namespace Tessavon {

/// What the game scene takes from the object pool.
struct PoolId {
    enum Id { FreeCell = 1, Hunter = 2, Hut = 3, Score = 4 };
};

/// Tells the world what the pool makes and which layers meet. Call it before the first piece is made.
void prepareBoard();

} // namespace Tessavon
