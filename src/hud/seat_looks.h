#pragma once

#include "engine/ui/image.h"

namespace Tessavon {

/// These leave the graphic as it is for a seat that has no portrait or no colour.
void showPortrait(engine::ui::Image& image, int seat);
void tintForSeat(engine::ui::Graphic& graphic, int seat, float opacity = 1);

} // namespace Tessavon
