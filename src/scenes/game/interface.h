#pragma once

#include "scenes/game/help.h"
#include "widgets/widgets.h"

// What lies over the board of the "Game" scene. Each builder hands `game` what it controls.

namespace Tessavon {

class Game;

void buildGameInterface(Game& game);

/// How far the seat panels reach in from the left edge of the canvas, the panel of the seat to move grown.
inline constexpr float seatColumnWidth = 420;

/// How wide a caption centred over the undo button may be, so as to end well before the confirm button
/// beside it.
inline constexpr float undoCaptionWidth = 268;

/// The column of seat panels at the left, under the strip for a native ad. Needs the pause panel.
void addSeatPanels(ui::Element& canvas, Game& game);
void addPausePanel(ui::Element& canvas, Game& game, InterfaceParts& parts);
void addResultsPanel(ui::Element& canvas, Game& game);

/// A seat's portrait in a ring of the seat's colour, both still blank.
ui::Element& addSeatPortrait(ui::Element& parent, float size, Ref<ui::Image>& picture,
                             Ref<ui::Graphic>& ring);

} // namespace Tessavon
