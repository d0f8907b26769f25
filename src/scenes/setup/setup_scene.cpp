#include "scenes/setup/setup_scene.h"

#include "engine/world.h"
#include "menus/back.h"
#include "menus/buttons.h"
#include "menus/setup/new_game.h"

namespace Tessavon {

void buildSetupScene() {
    Object& controller = engine::world().objects.create("NewGame");
    auto& newGame = controller.add<NewGame>();
    controller.add<Buttons>();
    controller.add<Back>();
    addModePage(newGame).bind(newGame.CanvasNewGame[NewGame::ModePage]);
    addSeatPage(newGame).hidden().bind(newGame.CanvasNewGame[NewGame::SeatPage]);
    // PENDING(tables): the catalogue's page goes into this frame.
    screenFrame("Catalogue", "NewGame.Cards", [&newGame] { newGame.BackViewCards(); })
        .canvas.hidden()
        .bind(newGame.CanvasNewGame[NewGame::CataloguePage]);
}

} // namespace Tessavon
