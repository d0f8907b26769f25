#pragma once

#include "app/options.h"

namespace Tessavon {

/// Runs the game in a window until the player ends it. Throws `std::runtime_error` without a display.
void playInWindow(const Options& options);

} // namespace Tessavon
