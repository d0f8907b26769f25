#pragma once

#include "platform/media/event.h"

#include <optional>

union SDL_Event;

namespace platform {

/// The event in the game's terms, if the game cares for it. `density` is the number of real pixels to
/// one of the desktop's units.
std::optional<Event> translate(const SDL_Event& event, PixelSize screen, float density);

} // namespace platform
