#pragma once

#include "engine/scenes.h"

namespace Tessavon {

inline constexpr const char* firstScene = "Boot";

/// Makes every scene of the game known.
void defineScenes(engine::Scenes& scenes);

} // namespace Tessavon
