/*
 * Checks how PoolManager hands out, takes back and destroys copies of a template, and how it
 * paints hidden objects ahead of time. A pool is keyed by the template's address, and its free
 * copies wait inactive under the given parent or, without one, under the manager's own object. The
 * manager ends with its scene, so the fixture's reference to it must not be used after
 * changeScene.
 */
#include "engine/camera.h"
#include "engine/drawing/drawing.h"
#include "engine/sprite_renderer.h"
#include "utilities/pool/object_cross.h"
#include "utilities/pool/pool_manager.h"
#include "utilities_fixture.h"

namespace Utilities {
namespace {

using engine::Object;
using engine::Ref;

class Pools : public UtilitiesTest {
protected:
    static constexpr int coinLayer = 9;

    const engine::Template coin{"Coin", [](Object& object) { object.setLayer(coinLayer).addChild("Shine"); }};
    PoolManager& manager = *PoolManager::Instance();
};

TEST_F(Pools, HandOutTheEarliestFreeCopyAndGrowBesideTheLast) {
    Object& purse = create().setPosition({5, 5, 0});
    manager.AddPool(&coin, &purse, 3);
    // The second call for the same template changes nothing: the pool stays at 3 copies, not 9 or
    // 12.
    manager.AddPool(&coin, &purse, 9);
    ASSERT_EQ(purse.children().size(), 3);
    EXPECT_FALSE(purse.children()[0]->active());
    // A copy destroyed from outside must be skipped. The spawns below give the first copy, then
    // Coin2, then a newly made Coin3, so the purse holds 3 - 1 + 1 = 3 children.
    purse.children()[1]->destroy();

    Object* const first = manager.Spawn(&coin, {1, 2, 3}, rotationOf({0, 0, 40}));
    EXPECT_TRUE(first->active());
    EXPECT_EQ(first->layer(), coinLayer);
    EXPECT_THAT(first->position(), IsNear(1, 2, 3));
    EXPECT_NEAR(first->angle(), 40, 1e-3);
    EXPECT_EQ(manager.Spawn(&coin)->name(), "Coin2");
    EXPECT_EQ(manager.Spawn(&coin)->name(), "Coin3");
    EXPECT_EQ(purse.children().size(), 3);

    manager.DestroyToPool(first);
    EXPECT_FALSE(first->active());
    EXPECT_EQ(first->layer(), PoolManager::poolLayer);
    EXPECT_EQ(first->parent(), &purse);
    EXPECT_EQ(manager.Spawn(&coin), first);
    // With true the copy moves from the purse to the manager; without it, above, it kept its
    // parent.
    manager.DestroyToPool(first, true);
    EXPECT_EQ(first->parent(), &manager.object());
}

TEST_F(Pools, BringBackTheChildrenOfACopy) {
    manager.AddPool(&coin, nullptr, 1);
    Object& copy = *manager.Spawn(&coin);
    EXPECT_EQ(copy.parent(), nullptr);
    Object& shine = *copy.findChild("Shine");
    manager.DestroyToPool(&shine);
    EXPECT_FALSE(shine.active());
    manager.DestroyToPool(&copy);
    EXPECT_EQ(copy.parent(), &manager.object());
    // The pool has a single copy, so this spawn reuses it and must switch its separately hidden
    // child on again.
    manager.Spawn(&coin);
    EXPECT_TRUE(shine.active());
}

TEST_F(Pools, DestroyWhatTheyDoNotKnow) {
    // No AddPool came before, so the manager makes a plain object and later destroys it instead of
    // storing it. The Ref turns false once its object is gone.
    const Ref<Object> unpooled = manager.Spawn(&coin);
    EXPECT_TRUE(unpooled->active());
    manager.DestroyToPool(unpooled.get());
    EXPECT_FALSE(unpooled);
    EXPECT_EQ(manager.Spawn(nullptr), nullptr);
    manager.DestroyToPool(nullptr);
}

TEST_F(Pools, NeverHandOutACopyTwice) {
    // The template itself uses the pool layer, so a spawned copy keeps that layer, and the layer
    // alone cannot tell a free copy from a taken one.
    const engine::Template hidden{"Hidden", [](Object& object) { object.setLayer(PoolManager::poolLayer); }};
    manager.AddPool(&hidden, nullptr, 1);
    EXPECT_NE(manager.Spawn(&hidden), manager.Spawn(&hidden));
}

struct CountedPicture final : engine::Picture {
    CountedPicture() : Picture(engine::Rect::around({}, {1, 1})) {}

    platform::Bitmap paint(int width, int height) const override {
        ++paintings;
        return {width, height};
    }

    // Mutable because paint is const and still has to count its calls.
    mutable int paintings = 0;
};

TEST_F(Pools, PaintAHiddenObjectBeforeItIsSeen) {
    create().add<engine::Camera>();
    const auto picture = std::make_shared<CountedPicture>();
    Object& hidden = create().setActive(false).setLocalScale(engine::Vec3(2));
    hidden.addChild("Face").add<engine::SpriteRenderer>(picture);
    PoolManager::PrewarmObject(hidden);
    EXPECT_EQ(picture->paintings, 1);
    hidden.setActive(true);
    // The count stays at 1 only if the picture painted while the object was hidden also serves
    // this drawing.
    engine::drawScreen(engine::Sharpness::Now);
    EXPECT_EQ(picture->paintings, 1);
}

TEST_F(Pools, EndWithTheSceneUnlikeAnObjectCross) {
    const Ref<PoolManager> earlier = manager;
    // The component sits on a child, yet it outlives the scene its parent was made in.
    const Ref<ObjectCross> kept = create().addChild("Kept").add<ObjectCross>();
    changeScene();
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace Utilities
