#include "scenes/game_scene.h"

#include "board/drawing_order.h"
#include "board/pools.h"
#include "bots/player_bot.h"
#include "engine/art.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "flow/game.h"

namespace Tessavon {
namespace {

constexpr float firstViewSize = 2;
constexpr float tableTileSize = 5;
/// More than the widest view of the longest board.
constexpr Vec2 tableSize{1000};
constexpr Vec3 probeSpot{-200, 200, 0};

Object& create(std::string name) {
    return engine::world().objects.create(std::move(name));
}

void addCamera() {
    Object& object = create("Main Camera");
    object.add<engine::Camera>(firstViewSize);
    object.add<ControlCamera>();
}

void addTable() {
    create("Table")
        .add<engine::SpriteRenderer>(engine::art("table", tableTileSize), DrawingOrder::table)
        .tiledSize = tableSize;
}

Object& addLastCardFrame(const std::string& picture) {
    Object& frame = create("LastCard").setPosition(Game::outOfSight);
    frame.add<engine::SpriteRenderer>(engine::art(picture), DrawingOrder::lastCardFrame);
    return frame;
}

Object& addProbeSpot() {
    Object& spot = create("TriggerTest").setPosition(probeSpot);
    for (int side = 0; side < sideCount; ++side)
        Trigger::create(spot, side, nullptr);
    return spot;
}

void addComputerPlayers(Game& game) {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!game.player[seat]) game.player[seat] = create("Player"); // PENDING(hud): drop this line
        game.player[seat]->add<PlayerBot>(seat);
    }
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
    [[maybe_unused]] Game& game = buildGameTable();
    // PENDING(hud): buildGameInterface(game);
    addComputerPlayers(game);
}

} // namespace Tessavon
