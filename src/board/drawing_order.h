#pragma once

#include "cards/card_template.h"

/// What lies over what on the table. The pictures of the cards have the orders from 0 upwards.
namespace Tessavon::DrawingOrder {
inline constexpr int table = -10;
inline constexpr int tableEdge = -9;
inline constexpr int cardShadow = -3;
inline constexpr int freeCell = -2;
inline constexpr int freeCellSign = -1;
inline constexpr int cardEdge = sortingOrderCount - 2;
inline constexpr int lastCardFrame = sortingOrderCount - 1;
inline constexpr int takenAnimal = sortingOrderCount - 1;
inline constexpr int figure = sortingOrderCount;
inline constexpr int offeredFigure = figure + 1;
inline constexpr int sign = figure + 2; ///< The turn icon and the take-back arrows.
inline constexpr int score = figure + 3;
} // namespace Tessavon::DrawingOrder
