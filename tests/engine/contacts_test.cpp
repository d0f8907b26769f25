/*
 * Checks how the engine finds touching colliders and tells listeners about it. The fixture makes a
 * world where objects of one layer may meet, tile puts unit squares into it, and an Ear on one of
 * them writes down its callbacks as words. Contacts are reported while the world runs, so a test
 * changes something, steps, and then reads what was heard.
 */
#include "engine/contacts/collider.h"
#include "engine/world.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

constexpr int areaLayer = 10;

// Centred on its object, so tiles at neighbouring whole numbers share an edge: one at 0 ends at
// 0.5, where one at 1 begins. That counts as touching.
Outline square() {
    return Outline({{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}});
}

struct Ear final : Component, ContactListener {
    Events events;
    std::function<void(Collider&)> atBegin = [](Collider&) {};

    // Reading empties the list, so each check sees only what came since the last one.
    Events heard() { return std::exchange(events, {}); }
    void onContactBegin(Collider& other) override {
        // Noted before atBegin runs, because that callback may change or switch off the objects
        // involved.
        events.push_back("begin " + other.object().name());
        atBegin(other);
    }
    void onContactStay(Collider& other) override { events.push_back("stay " + other.object().name()); }
    void onContactEnd(Ref<Object> other) override {
        // The reference is empty when the other object has been destroyed, and then there is no
        // name left to ask for.
        events.push_back("end " + (other ? other->name() : "?"));
    }
};

struct ContactsTest : testing::Test {
    ContactsTest() { world.contacts.letMeet(areaLayer, areaLayer); }

    Object& tile(const std::string& name, float x) {
        Object& object = world.objects.create(name).setLayer(areaLayer).setPosition({x, 0, 0});
        object.add<PolygonCollider>(square());
        return object;
    }
    void step() { world.runFrame(Clock::fixedStep); }

    // Declared before the world, so it is there from before the world is built until after it is
    // gone.
    support::LogWatch log;
    World world{1};
};

TEST_F(ContactsTest, TouchingIsPlainGeometryOfConcavePathsAndCircles) {
    // A cup that opens upwards, wound clockwise, and a second path apart from it.
    const Outline cup({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5F, 0}});
    auto& shape = world.objects.create("cup").setActive(false).add<PolygonCollider>(cup);
    shape.addPath(square().reframed(Pose({10, 0}, 90), Pose()));
    Object& ball = world.objects.create("ball").setLocalScale({9, 9, 1});
    const auto& circle = ball.add<CircleCollider>(0.1F);

    // The radius stays 0.1 despite the ball's scale of 9. Next to the inner wall at x = 1, a
    // centre at 1.115 leaves a gap of 0.015 and still touches, while 1.125 leaves 0.025 and does
    // not. At 1.5 the ball hangs free in the opening of the cup, and 6 lies between the two paths.
    const std::pair<Vec2, bool> cases[] = {
        {{0.5F, 2}, true},    {{1.5F, 2}, false}, {{1.115F, 2}, true},
        {{1.125F, 2}, false}, {{10, 0}, true},    {{6, 0}, false},
    };
    for (const auto& [place, touches] : cases) {
        ball.setPosition({place, 0});
        EXPECT_EQ(shape.touches(circle), touches) << place.x << ", " << place.y;
    }
}

TEST_F(ContactsTest, AContactBeginsLastsAndEndsWithEveryKindOfChange) {
    world.pool.define(1, {"b", [](Object& b) { b.setLayer(areaLayer).add<PolygonCollider>(square()); }});
    const std::pair<std::function<void(Object&)>, Events> cases[] = {
        {[](Object& b) {
             // The object already stands here and colliders take no notice of scale, so the
             // contact simply lasts.
             b.setPosition({1, 0, 0}).setLocalScale({0, 0, 0});
         },
         {"stay b"}},
        {[](Object& b) { b.setAngle(90); }, {"end b", "begin b"}},
        {[](Object& b) {
             // A gap of 0.03 is more than touching forgives.
             b.setPosition({1.03F, 0, 0});
         },
         {"end b"}},
        {[](Object& b) { b.setLayer(9); }, {"end b"}},
        {[](Object& b) { b.setActive(false); }, {"end b"}},
        {[](Object& b) { b.get<PolygonCollider>().keepPaths(0); }, {"end b"}},
        {[](Object& b) { b.get<PolygonCollider>().destroy(); }, {"end b"}},
        {[](Object& b) { b.destroy(); }, {"end ?"}},
        {[&](Object& b) { world.pool.giveBack(b); }, {"end b"}},
    };
    for (const auto& [change, expected] : cases) {
        Ear& ear = tile("a", 0).add<Ear>();
        Object& b = world.pool.take(1).setName("b").setPosition({1, 0, 0});
        step();
        step();
        EXPECT_THAT(ear.heard(), ElementsAre("begin b", "stay b"));
        change(b);
        // This frame lets no time pass. The expected events are those of this frame and the step
        // together.
        world.runFrame(0);
        step();
        EXPECT_EQ(ear.heard(), expected);
        world.objects.destroyScene();
    }
}

TEST_F(ContactsTest, AChainOfJoinsSettlesInOneStepAndTheAbsorbedHearNoMore) {
    Ear& absorbed = tile("b", 1).add<Ear>();
    tile("c", 2);
    step();
    absorbed.heard();

    Object& joiner = tile("a", 0);
    joiner.add<Ear>().atBegin = [&](Collider& other) {
        // Moves the square from the other tile's frame into the joiner's, where that of b covers
        // 0.5 to 1.5. The grown outline now reaches c, whose contact has to begin within the same
        // step.
        joiner.get<PolygonCollider>().addPath(square().reframed(other.object().pose(), joiner.pose()));
        other.object().setActive(false);
    };
    step();
    // Its own square and those of b and c.
    EXPECT_EQ(joiner.get<PolygonCollider>().pathCount(), 3);
    EXPECT_THAT(absorbed.heard(), IsEmpty());

    joiner.destroy();
    absorbed.object().setActive(true);
    step();
    // The contact with c ended when c was switched off, but b was off as well and heard nothing.
    // It is told once it is active again.
    EXPECT_THAT(absorbed.heard(), ElementsAre("end c"));
}

TEST_F(ContactsTest, CallbacksThatNeverRestAreCutShort) {
    tile("b", 1);
    Object& restless = tile("a", 0);
    // A turn ends the contact and begins it anew, which calls this again, and so on. The step must
    // give up at some point and log it.
    restless.add<Ear>().atBegin = [&](Collider&) { restless.setAngle(restless.angle() + 90); };
    step();
    EXPECT_GT(log.take("do not settle"), 0);
}

} // namespace
} // namespace engine
