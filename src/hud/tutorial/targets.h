#pragma once

#include "engine/ui/element.h"
#include "engine/vocabulary.h"

#include <optional>

// What the tutorial and the hints point at. Each is where it lies on the screen now, or nothing while it
// is not there, is partly off the screen or, for a thing on the board, lies under the interface.

namespace Tessavon {

struct Target {
    engine::Rect area; ///< In pixels.
    bool round = false;
};

std::optional<Target> panelTarget(const engine::ui::Element& panel);
/// A round button that can be pressed.
std::optional<Target> buttonTarget(const engine::ui::Element& button);

std::optional<Target> cellTarget(Vec2 cell);
/// Of the cells in view on which the drawn card fits, the nearest to the middle; none once it lies on one.
std::optional<Target> fittingCellTarget();
/// The card being laid, while a tap turns it.
std::optional<Target> turnableCardTarget();
/// A spot that offers a figure, while none is chosen.
std::optional<Target> figureSpotTarget();
/// A crystal on the card being laid or scored.
std::optional<Target> crystalTarget();

} // namespace Tessavon
