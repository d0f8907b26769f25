#pragma once

namespace Tessavon {

/// The tags of the objects that `Base.RemovePool` gives back to the pool.
inline constexpr const char* freeCellTag = "FreeCell";
inline constexpr const char* hunterTag = "Gamer";
inline constexpr const char* hutTag = "Hut";

/// Implemented by a component of every object with one of those tags.
class PooledPiece {
public:
    /// Gives the object back to the pool.
    virtual void Remuve() = 0;

protected:
    ~PooledPiece() = default;
};

} // namespace Tessavon
