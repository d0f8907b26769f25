/*
 * Creates the objects of a game in the world, then the interface and the players on top of them.
 * `buildGameTable` stands alone and needs no interface. `buildGameScene` goes on from it in a
 * fixed order, since the bots and the online timers attach to the seat panels that
 * `buildGameInterface` makes.
 */
#include "scenes/game_scene.h"

#include "board/drawing_order.h"
#include "board/pools.h"
#include "bots/player_bot.h"
#include "engine/art.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"
#include "hud/screen_fit.h"
#include "scenes/game/interface.h"
#include "scenes/game/online_parts.h"

namespace Tessavon {
namespace {

constexpr float tableTileSize = 5;
constexpr Vec3 probeSpot{-200, 200, 0};

Object& create(std::string name) {
    return engine::world().objects.create(std::move(name));
}

void addCamera() {
    Object& object = create("Main Camera");
    object.add<engine::Camera>(ControlCamera::firstSize);
    object.add<ControlCamera>();
}

void addTable() {
    Object& table = create("Table").setAngle(90).setLocalScale(Vec3{SetTableSize::scale});
    // Dividing by the scale cancels the scale of the object, so a tile stays 5 units wide in the
    // world whatever `SetTableSize::scale` is.
    table.add<engine::SpriteRenderer>(engine::art("table", tableTileSize / SetTableSize::scale),
                                      DrawingOrder::table);
    table.add<SetTableSize>();
}

Object& addLastCardFrame(const std::string& picture) {
    // Parked out of view, as no card has been laid yet.
    Object& frame = create("LastCard").setPosition(Game::outOfSight);
    frame.add<engine::SpriteRenderer>(engine::art(picture), DrawingOrder::lastCardFrame);
    // The frame takes the seat's colour; its light rim keeps a black or navy frame in sight on a forest.
    frame.addChild("Rim").add<engine::SpriteRenderer>(engine::art(picture + "_rim"),
                                                      DrawingOrder::lastCardFrame);
    return frame;
}

Object& addProbeSpot() {
    Object& spot = create("TriggerTest").setPosition(probeSpot);
    for (int side = 0; side < sideCount; ++side)
        Trigger::create(spot, side, nullptr);
    return spot;
}

void addComputerPlayers(Game& game) {
    // Every seat gets a bot component, whoever is to play it.
    for (int seat = 0; seat < seatCount; ++seat)
        game.player[seat]->add<PlayerBot>(seat);
}

} // namespace

Game& buildGameTable() {
    prepareBoard();
    auto& game = create("Game").add<Game>();
    addCamera();
    addTable();
    game.TriggerTest = addProbeSpot();
    for (int seat = 0; seat < seatCount; ++seat) {
        game.LastCardGamer[seat] = addLastCardFrame("markers/last_card");
        game.LastBonusCardGamer[seat] = addLastCardFrame("markers/last_bonus_card");
    }
    return game;
}

void buildGameScene() {
    Game& game = buildGameTable();
    buildGameInterface(game);
    addComputerPlayers(game);
    // Called for offline games too. There `addDeck` makes no "NomberRoom" text, and the lookup by
    // that name simply finds nothing to bind.
    addOnlineParts(game);
}

} // namespace Tessavon
