/*
 * Checks animations of position, scale, rotation, colour and plain numbers, and the Animator that
 * plays lists of them. A frame lasts 0.125 seconds, so 0.5 seconds make 4 frames, and expected
 * frame counts include 2 more for beginning and ending. A step is given a time or a speed; with a
 * speed, its length follows from the distance. Callbacks add marks to one string, which shows
 * their order.
 */
#include "engine/ui/image.h"
#include "utilities/tween/animation_color.h"
#include "utilities/tween/animation_float.h"
#include "utilities/tween/animation_interface.h"
#include "utilities/tween/animation_transform.h"
#include "utilities/tween/animator.h"
#include "utilities_fixture.h"

namespace Utilities {
namespace {

using namespace AnimationTransform;
using engine::Color;
using engine::Vec3;

class Tween : public UtilitiesTest {
protected:
    Action note(char mark) {
        return [this, mark] { notes += mark; };
    }

    engine::Object& parent = create();
    engine::Object& object = parent.addChild("Moved");
    std::string notes;
};

TEST_F(Tween, PausesThenMovesFromWhereTheObjectStandsAndEndsAFrameLater) {
    start(SetPosition(object, makeStep(Vec3(8, 0, 0), 0.5F, 0.25F, note('!'))));
    // Moved after the start but during the pause of 2 frames. The path goes from 4 to 8 in 4
    // frames, 1 unit each; had the start been read at once, the steps would be 2 units from 0.
    object.setPosition({4, 0, 0});
    std::vector<float> path;
    while (notes.empty() && path.size() < 10) {
        runFrames(1);
        path.push_back(object.position().x);
    }
    EXPECT_THAT(path, testing::ElementsAre(4, 5, 6, 7, 8, 8, 8));
}

TEST_F(Tween, TakesAsLongAsItsTimeOrSpeedSays) {
    const struct {
        Step<Vec3> step;
        int frames;
        Vec3 end;
    } cases[] = {
        {makeStep(Vec3(1), -1), 1, Vec3(0)},
        {makeStep(Vec3(1), 0), 2, Vec3(1)},
        {makeStep(Vec3(0), 5, TypeParameter::Speed), 2, Vec3(0)},
        {makeStep(Vec3(3, 4, 0), 10, TypeParameter::Speed), 6, {3, 4, 0}},
    };
    parent.setPosition(Vec3(9));
    for (const auto& [step, frames, end] : cases) {
        EXPECT_EQ(finish(SetLocalPosition(object.setLocalPosition(Vec3(0)), step)), frames);
        EXPECT_EQ(object.localPosition(), end);
    }
}

TEST_F(Tween, RunsASequenceInOrderAndReadsEachStepWhenItIsDue) {
    const std::vector<Action> callbacks{note('a'), nullptr, note('b')};
    const Step<Vec3> first = makeStep(Vec3(2), 0.25F, TypeParameter::Time, 0, callbacks);
    // Both entries are the same step object, so the second is replaced by a clone before it is
    // changed.
    const Steps<Vec3> steps = makeSteps({first, first});
    start(SetScale(object, {steps, note('.')}));
    runFrames(1);
    steps->back() = SetValue<Vec3>::Clone(*first);
    steps->back()->AddAction(note('c'));
    steps->back()->setValue = Vec3(5);
    framesUntil([&] { return notes.ends_with('.'); });
    // The clone shares its list of actions with the original, so the c added to it also runs after
    // the first step, which was still under way. The null action is passed over.
    EXPECT_EQ(notes, "abcabc.");
    EXPECT_EQ(object.localScale(), Vec3(5));
    // An empty list takes no frame but still runs the final action.
    EXPECT_EQ(finish(SetScale(object, {makeSteps<Vec3>({}), note('!')})), 0);
    EXPECT_EQ(notes.back(), '!');
}

TEST_F(Tween, TurnsTheShorterWayInTheWorldOrUnderTheParent) {
    parent.setAngle(30);
    start(SetRotation(object, makeStep(rotationOf({0, 0, 310}), 0.25F)));
    runFrames(1);
    // From 30 to 310 the shorter way is -80 degrees. Halfway, after 1 of 2 frames, that is 30 - 40
    // = -10, or 350.
    EXPECT_THAT(wrappedAngles(worldAngles(object)), IsNear(0, 0, 350));
    runFrames(3);
    finish(SetRotation(object, makeStep(Vec3(0, 0, 90), 0)));
    // The target is a world angle, so under a parent turned by 30 it becomes 90 - 30 = 60.
    EXPECT_EQ(object.localAngles(), Vec3(0, 0, 60));
    finish(SetLocalRotation(object, makeStep(rotationOf({10, 20, 30}), 0)));
    EXPECT_THAT(object.localAngles(), IsNear(10, 20, 30));
}

TEST_F(Tween, MeasuresAnEulerTargetAsItStands) {
    object.setLocalAngles({0, 0, -90});
    // The current angle reads as 270, so an Euler target of -90 is 360 degrees away: 1 second, or
    // 8 frames. Given as a rotation, the same target is no distance away.
    EXPECT_EQ(finish(SetLocalRotation(object, makeStep(Vec3(0, 0, -90), 360, TypeParameter::Speed))), 8 + 2);
    EXPECT_EQ(finish(SetLocalRotation(object, makeStep(rotationOf({0, 0, -90}), 360, TypeParameter::Speed))),
              2);
}

template <class Owner>
class ColorTween : public UtilitiesTest {};
using Tinted = testing::Types<engine::SpriteRenderer, engine::ui::Image>;
TYPED_TEST_SUITE(ColorTween, Tinted);

TYPED_TEST(ColorTween, GoesByTheFarthestChannelAndHoldsTheOthersForAnAlpha) {
    auto& owner = this->create().template add<TypeParam>();
    owner.color = Color::black();
    // Red has the farthest to go, 1 at speed 2, which makes 0.5 seconds or 4 frames.
    const Color orange{1, 0.5, 0, 1};
    EXPECT_EQ(this->finish(AnimationColor::SetColor(owner, makeStep(orange, 2, TypeParameter::Speed))),
              4 + 2);
    this->start(AnimationColor::SetAlpha(owner, makeStep(0.5F, 1, TypeParameter::Speed)));
    this->runFrames(1);
    // The alpha animation writes the other channels as they were at its start, so this white is
    // overwritten. After 2 of 4 frames alpha is 1 - 0.25 = 0.75.
    owner.color = Color::white();
    this->runFrames(1);
    EXPECT_EQ(owner.color, orange.withAlpha(0.75));
}

TEST_F(Tween, ShiftsAnElement) {
    auto& element = object.add<engine::ui::Element>();
    start(AnimationRectTransform::SetAnchoredPosition(
        element, makeStep(engine::Vec2(6, 8), 20, TypeParameter::Speed)));
    // The distance is 10 at speed 20, so 4 frames in all, and 2 of them cover half.
    runFrames(2);
    EXPECT_EQ(element.position, engine::Vec2(3, 4));
}

TEST_F(Tween, AddValueStopsAtTheEdgeOfTheBand) {
    runFrames(1);
    // Above the band the last number is the speed: 5 - 2 * 0.125 = 4.75. Below it the one before
    // applies: 0.9 + 10 * 0.125 would pass 1, so it stops there. A value inside the band stays as
    // it is.
    EXPECT_EQ(AnimationFloat::AddValue(5, 0, 1, 8, 2), 4.75);
    EXPECT_EQ(AnimationFloat::AddValue(0.9F, 1, 2, 10, 0), 1);
    EXPECT_EQ(AnimationFloat::AddValue(1.5, 1, 2, 10, 10), 1.5);
    float value = 0;
    AnimationFloat::AddValue(std::ref(value), 1.0F, 2.0F);
    EXPECT_EQ(value, 0.25);
}

TEST_F(Tween, AnimatorLoopsWhileEnabledAndRestartsFromItsFirstStep) {
    const auto swing = std::make_shared<Animation>(Animation{
        object, true,
        makeSteps({makeStep(Vec3(0, 0, 10), 0.5F, note('+')), makeStep(Vec3(0, 0, -10), 0.5F, note('-'))})});
    // A looped animation without steps has nothing to wait for, so it must not hold up the frame
    // or the other animation.
    const auto empty = std::make_shared<Animation>(Animation{parent, true});
    auto& animator = parent.add<Animator>(std::vector{swing, empty});
    framesUntil([&] { return notes == "+-+"; });
    runFrames(1);
    animator.setEnabled(false);
    const Vec3 reached = object.localAngles();
    runFrames(20);
    EXPECT_EQ(object.localAngles(), reached);

    // The backward step was cut short by disabling, and enabling begins at the first step again,
    // so the next mark is a plus. With Loop off the run ends after the second step, at -10 or 350
    // degrees.
    animator.setEnabled(true);
    swing->Loop = false;
    runFrames(40);
    EXPECT_EQ(notes, "+-++-");
    EXPECT_EQ(object.localAngles(), Vec3(0, 0, 350));
}

} // namespace
} // namespace Utilities
