#include "scenes/scenes.h"

#include "scenes/game_scene.h"
#include "scenes/loading_scenes.h"

namespace Tessavon {

void defineScenes(engine::Scenes& scenes) {
    scenes.define(firstScene, buildBootScene);
    scenes.define("LoadScene", buildLoadScene);
    scenes.define("Game", buildGameScene);
    scenes.define("Menu", [] {}); // PENDING(ui): the menu
}

} // namespace Tessavon
