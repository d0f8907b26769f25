#pragma once

#include <cstdint>

namespace Tessavon {

/// The kind of an area, and of the side of a card or of a free cell.
enum class AreaKind : std::int8_t {
    Blocked = -1, ///< A free cell's side beyond the table's limit; it matches nothing.
    None = 0,
    Forest = 1,
    River = 2,
    Field = 3,
    Hut = 4, ///< All the connected water of rivers and lakes.
};

/// Sides are numbered clockwise: 0 up, 1 right, 2 down, 3 left.
inline constexpr int sideCount = 4;

} // namespace Tessavon
