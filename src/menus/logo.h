#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// The emblem over the game's name.
ui::Element& logo(ui::Element& parent);

} // namespace Tessavon
