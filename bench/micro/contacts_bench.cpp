/*
 * Times the engine's fixed step on a board of 200 cards whose side pieces touch, once at rest and
 * once with an extra card sliding along the top row. Each benchmark creates its World before
 * layBoard, which reaches it through world(). The listeners on the pieces make each step report
 * its contacts too.
 */
#include "engine/contacts/collider.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int columns = 20;
constexpr int rows = 10;
constexpr int pieceLayer = 10;

struct ContactCounter final : Component, ContactListener {
    int heard = 0;

    void onContactBegin(Collider&) override { ++heard; }
    void onContactStay(Collider&) override { ++heard; }
};

/// A card with a concave piece at each side, which touches the facing piece of its neighbour.
Object& layCard(Vec3 position) {
    // The outline reaches y = 0.5 at its outer corners, so pieces of cards one unit apart meet on
    // the shared edge.
    static const Outline piece(
        {{-0.4F, 0.5F}, {-0.3F, 0.4F}, {-0.1F, 0.2F}, {0, 0.35F}, {0.1F, 0.2F}, {0.4F, 0.5F}});
    Object& card = world().objects.create("Card").setPosition(position);
    for (int side = 0; side < 4; ++side) {
        Object& part = card.addChild("Piece").setLayer(pieceLayer).setAngle(90.0F * static_cast<float>(side));
        part.add<PolygonCollider>(piece);
        part.add<ContactCounter>();
    }
    return card;
}

void layBoard() {
    world().contacts.letMeet(pieceLayer, pieceLayer);
    for (int cell = 0; cell < columns * rows; ++cell)
        layCard({cell % columns, cell / columns, 0});
    // Lets the contacts begin before timing, so the measured steps meet lasting ones.
    world().runFixedStep();
}

// Harder than a game, where joined pieces leave contacts only at the board's edge.
void FixedStepAtRest(benchmark::State& state) {
    World world;
    layBoard();
    for ([[maybe_unused]] auto iteration : state)
        world.runFixedStep();
}
BENCHMARK(FixedStepAtRest)->Unit(benchmark::kMicrosecond);

void FixedStepWithOneCardMoving(benchmark::State& state) {
    World world;
    layBoard();
    Object& card = layCard({0, rows, 0});
    int column = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Row 10 borders the top row, 9. The column runs 1, 2, up to 19, then 0, so each step has
        // contacts to end and to begin.
        card.setPosition({++column % columns, rows, 0});
        world.runFixedStep();
    }
}
BENCHMARK(FixedStepWithOneCardMoving)->Unit(benchmark::kMicrosecond);

} // namespace
