#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

class Game;
class HelpGame;

/// The parts of the game's interface that the tutorial and the hints point at or switch.
struct InterfaceParts {
    Ref<ui::Element> corner; ///< The row of buttons at the top right.
    Ref<ui::Element> hints, pause;
    Ref<ui::Element> pauseRules, pauseSettings;
    Ref<ui::Element> deck;
    Ref<ui::Element> confirmCard, confirmFigure, cancelFigure;
    /// What lies over the middle of the board while it is shown.
    std::vector<Ref<ui::Element>> overBoard;
};

/// Adds the hints' windows to `canvas` and their button to the corner.
HelpGame& addHelpHints(ui::Element& canvas, InterfaceParts& parts);
/// Likewise for the tutorial, which waits for `game` to enable it.
void addTutorial(ui::Element& canvas, const InterfaceParts& parts, Game& game, HelpGame& hints);

} // namespace Tessavon
