/*
 * Fetches the screen that the current world holds as a service.
 */
#include "engine/screen.h"

#include "engine/world.h"

namespace engine {

Screen& screen() {
    return world().service<Screen>();
}

} // namespace engine
