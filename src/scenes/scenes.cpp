/*
 * Links the name of each scene to the function that builds it. The builders are only passed on
 * here, not called. The names are the keys by which scenes are asked for, so they must match the
 * callers: the boot scene hands "Menu" to LoadGame.
 */
#include "scenes/scenes.h"

#include "scenes/game_scene.h"
#include "scenes/loading_scenes.h"
#include "scenes/lobby_scene.h"
#include "scenes/menu_scenes.h"
#include "scenes/setup/setup_scene.h"
#include "scenes/waiting_room_scene.h"

namespace Tessavon {

void defineScenes(engine::Scenes& scenes) {
    scenes.define(firstScene, buildBootScene);
    scenes.define("LoadScene", buildLoadScene);
    scenes.define("Game", buildGameScene);
    scenes.define("Menu", buildMenuScene);
    scenes.define("NewGame", buildSetupScene);
    scenes.define("Setting", buildSettingsScene);
    scenes.define("Help", buildHelpScene);
    scenes.define("Statistics", buildStatisticsScene);
    scenes.define("Lobby", buildLobbyScene);
    scenes.define("NewGameOnline", buildWaitingRoomScene);
}

} // namespace Tessavon
