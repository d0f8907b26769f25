/*
 * Builds the setup scene as three canvases under one NewGame controller, of which only the mode
 * page starts visible. The pages come before the catalogue that they open, which works because
 * their actions read newGame.catalogue only when pressed.
 */
#include "scenes/setup/setup_scene.h"

#include "engine/world.h"
#include "menus/back.h"
#include "menus/buttons.h"
#include "menus/catalogue/card_catalogue.h"
#include "menus/setup/new_game.h"

namespace Tessavon {

void buildSetupScene() {
    Object& controller = engine::world().objects.create("NewGame");
    auto& newGame = controller.add<NewGame>();
    controller.add<Buttons>();
    controller.add<Back>();
    addModePage(newGame).bind(newGame.CanvasNewGame[NewGame::ModePage]);
    addSeatPage(newGame).hidden().bind(newGame.CanvasNewGame[NewGame::SeatPage]);
    const ScreenFrame frame =
        screenFrame("CataloguePage", "NewGame.Cards", [&newGame] { newGame.BackViewCards(); });
    newGame.catalogue = addCardCatalogue(frame.content, [&newGame](int tab) { newGame.OpenViewCards(tab); });
    // CanvasNewGame is indexed by the page constants, so each canvas must be bound under its own.
    frame.canvas.hidden().bind(newGame.CanvasNewGame[NewGame::CataloguePage]);
}

} // namespace Tessavon
