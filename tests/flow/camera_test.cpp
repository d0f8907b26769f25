#include "engine/camera.h"
#include "support/game_table.h"

#include <gtest/gtest.h>

namespace Tessavon {
namespace {

using support::GameTable;
using Kind = platform::Event::Kind;

constexpr Vec2 screenCentre{960, 540};
constexpr float tolerance = 1e-3F;

const support::TableSetup oneForest{"forest 1 | field 0 2 3", {"forest 3 | field 0 1 2", "field 0 1 2 3"}};

Vec2 viewpoint() {
    return Base.MainCamera->object().position();
}

void finger(GameTable& table, Kind kind, int id, float fromCentre) {
    table.send({.kind = kind, .position = {screenCentre.x + fromCentre, screenCentre.y}, .finger = id});
}

TEST(BoardCamera, TheMouseDragsTheBoardUpToItsLimits) {
    GameTable table(oneForest);
    const float cell = Base.MainCamera->pixelsPerUnit();
    table.drag(screenCentre, screenCentre + Vec2(cell, 0));
    EXPECT_NEAR(viewpoint().x, -1, tolerance);
    table.drag(screenCentre, screenCentre + Vec2(3 * cell, -1.9F * cell));
    EXPECT_EQ(viewpoint(), Vec2(-2.5F, 1.5F));
    EXPECT_EQ(Base.EditCamera, CameraGesture::Idle);
}

TEST(BoardCamera, TheWheelZoomsWithinItsLimits) {
    GameTable table(oneForest);
    table.hover(screenCentre);
    table.turnWheel(-30);
    EXPECT_EQ(Base.MainCamera->size, 1.5F);
    table.turnWheel(30);
    EXPECT_EQ(Base.MainCamera->size, 2);
}

TEST(BoardCamera, IsPulledBackWhenAFingerLetsGoFarOut) {
    GameTable table(oneForest, {.touch = true});
    table.drag(screenCentre, screenCentre - Vec2(900, 0));
    EXPECT_GT(viewpoint().x, 2.4F);
    table.runSeconds(1);
    EXPECT_NEAR(viewpoint().x, 2, 0.05F);
}

TEST(BoardCamera, APinchZoomsAndItsLastFingerNeitherPansNorTaps) {
    GameTable table(oneForest, {.touch = true});
    finger(table, Kind::FingerDown, 0, 200);
    finger(table, Kind::FingerDown, 1, -200);
    table.runFrames();
    finger(table, Kind::FingerMove, 0, 250);
    finger(table, Kind::FingerMove, 1, -250);
    EXPECT_NEAR(Base.MainCamera->size, 1.6F, tolerance);

    finger(table, Kind::FingerUp, 1, -250);
    finger(table, Kind::FingerMove, 0, 350);
    finger(table, Kind::FingerUp, 0, 350);
    EXPECT_NEAR(viewpoint().x, 0, tolerance);
    EXPECT_FALSE(GameTable::game().Newcard);
    table.runFrames();
    EXPECT_EQ(Base.EditCamera, CameraGesture::Idle);
}

TEST(BoardCamera, FramesTheScoredAreaWhileTheRestDimsAndThenReturns) {
    GameTable table(oneForest);
    table.drop({1, 0});
    table.confirmCard();
    table.tapSpot(0);
    const Vec2 own = viewpoint();
    const Card& card = *GameTable::game().Newcard;
    const auto brightness = [&](int piece) {
        return card.ConstantCollider[piece]->SpriteCollider[0]->renderer->color.r;
    };
    table.confirm();

    table.runSeconds(1.5);
    EXPECT_EQ(viewpoint(), Vec2(0.5F, 0));
    EXPECT_EQ(Base.MainCamera->size, 2.5F);
    EXPECT_EQ(brightness(0), 1);
    EXPECT_EQ(brightness(1), 0.5625F);

    table.runSeconds(2.5);
    EXPECT_EQ(viewpoint(), own);
    EXPECT_EQ(Base.MainCamera->size, 2);
    EXPECT_EQ(Base.EditCamera, CameraGesture::Idle);
    EXPECT_EQ(brightness(1), 1);
}

} // namespace
} // namespace Tessavon
