#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

class NewGame;

void buildSetupScene();

// Its parts. Each page is a canvas of its own.
ui::Element& addModePage(NewGame& newGame);
ui::Element& addSeatPage(NewGame& newGame);
void addSeatEditor(ui::Element& canvas, NewGame& newGame);

} // namespace Tessavon
