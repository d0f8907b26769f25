#include "scenes/scenes.h"

#include "scenes/loading_scenes.h"

namespace Tessavon {

void defineScenes(engine::Scenes& scenes) {
    scenes.define(firstScene, buildBootScene);
    scenes.define("LoadScene", buildLoadScene);
    scenes.define("Menu", [] {}); // PENDING(ui): the menu
}

} // namespace Tessavon
