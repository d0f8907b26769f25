/*
 * Checks helpers for walking, searching and copying scene objects, for converting points, for
 * stopwatches and for collections. The tree tests share one small tree: A and B under the root,
 * and A1 under A. A and A1 carry two Marks each while the root and B have none, which shows where
 * a helper takes one component per object and where it takes more.
 */
#include "utilities/enumerable_utils.h"
#include "utilities/scene/scene_object_utils.h"
#include "utilities/time/interval_timer.h"
#include "utilities_fixture.h"

#include <set>

namespace Utilities {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

struct Mark final : engine::Component {
    int number = 0;
    std::string note;
};

class SceneTree : public UtilitiesTest {
protected:
    Object& root = create();
    Object& a = SceneObjectUtils::Create<Mark, Mark>("A", root);
    Object& a1 = SceneObjectUtils::Create<Mark, Mark>("A1", a);
    Object& b = SceneObjectUtils::Create("B", root);
};

TEST_F(SceneTree, IsWalkedDepthFirst) {
    EXPECT_THAT(TransformUtils::GetChilds(root), ElementsAre(&a, &a1, &b));
    // One Mark per object, the first, although both objects have two.
    EXPECT_THAT(TransformUtils::GetChilds<Mark>(root), ElementsAre(a.find<Mark>(), a1.find<Mark>()));
    std::vector<Ref<Mark>> marks;
    EXPECT_FALSE(SceneObjectUtils::TryGetChildComponents(b, marks));
    EXPECT_TRUE(SceneObjectUtils::TryGetChildComponents(root, marks));
    EXPECT_TRUE(SceneObjectUtils::TryGetChildComponents(a, marks));
    // Both Marks of A itself are listed, but only the first of A1: three entries out of four
    // Marks.
    EXPECT_THAT(marks, ElementsAre(a.find<Mark>(), a.findAll<Mark>()[1], a1.find<Mark>()));
}

TEST_F(SceneTree, IsSearchedUpward) {
    EXPECT_TRUE(TransformUtils::IsChild(&a1, root));
    // An object counts as its own child here.
    EXPECT_TRUE(TransformUtils::IsChild(&a, a));
    EXPECT_FALSE(TransformUtils::IsChild(&a, a1));
    EXPECT_EQ(SceneObjectUtils::GetParent<Mark>(a1.addChild("Plain").addChild("Leaf")), a1.find<Mark>());
    // The search starts above the given object, so A's own Marks do not count, and the root has
    // none.
    EXPECT_EQ(SceneObjectUtils::GetParent<Mark>(a), nullptr);
}

TEST_F(SceneTree, GetsCopiesAndLosesChildren) {
    Mark& source = a.get<Mark>();
    source.number = 7;
    source.note = "left behind";
    // Only the fields named in the call are copied, which is why the note stays empty.
    Ref<Mark> copy = SceneObjectUtils::CopyComponent(source, b, &Mark::number);
    EXPECT_EQ(copy->number, 7);
    EXPECT_EQ(copy->note, "");
    SceneObjectUtils::Destroy(*copy);
    EXPECT_TRUE(SceneObjectUtils::TryGetOrAddComponent(a, copy));
    // A already has a Mark, so the first one is returned and nothing is added.
    EXPECT_EQ(copy, &source);

    const engine::Template moved{"Moved", [](Object& object) { object.setLocalPosition(Vec3(3)); }};
    // The copy is put at its parent's origin, whatever position the template's builder set.
    EXPECT_EQ(SceneObjectUtils::CopyTemplate(moved, root).localPosition(), Vec3(0));
    SceneObjectUtils::DestroyChildren(root);
    EXPECT_THAT(root.children(), testing::IsEmpty());
}

TEST_F(SceneTree, ConvertsPointsAsTheEnginePlacesChildren) {
    // Turns and uneven scales are combined so that a wrong order of scaling, turning and moving
    // shows up. Both turns are about z, so z alone is easy to follow: (6 * 2 + 1) * 2 + 3 = 29.
    root.setLocalPosition({1, 2, 3}).setAngle(30).setLocalScale(Vec3(2));
    a.setLocalPosition({-1, 0, 1}).setAngle(100).setLocalScale({1, 3, 2});
    const Vec3 placed = a1.setLocalPosition({4, 5, 6}).position();
    EXPECT_THAT(TransformUtils::ToWorldVector(Vec3(4, 5, 6), a), IsNear(placed.x, placed.y, placed.z));

    std::array points{Vec2(4, 5)};
    EXPECT_THAT(Vec3(TransformUtils::ToWorldPoints(points, a)[0], 0), IsNear(placed.x, placed.y, 0));
    // The call above converted the array in place, so this one starts from world points and must
    // lead back to (4, 5). Swapping the two checks would break both.
    EXPECT_THAT(Vec3(TransformUtils::ToLocalPoints(points, a)[0], 0), IsNear(4, 5, 0));
}

using SmallUtilities = UtilitiesTest;

TEST_F(SmallUtilities, StopwatchesRunOnRealTime) {
    world.clock.timeScale = 0;
    IntervalTimer::StartTimer("load");
    IntervalTimer::StartTimer("other");
    runFrames(3);
    // Starting a running timer sets it back: only the 12 frames after this count, 12 * 0.125 = 1.5
    // seconds. With the first 3 it would be 1.875.
    IntervalTimer::StartTimer("load");
    runFrames(12);
    IntervalTimer::DebugLog("load");
    EXPECT_EQ(log.take("Timer: load = 1.5"), 1);
    EXPECT_EQ(IntervalTimer::StopTimer("load"), 1.5);
    // Stopping removes the timer, and an unknown timer reads 0.
    EXPECT_EQ(IntervalTimer::GetTimer("load"), 0);
    IntervalTimer::Clear();
    EXPECT_EQ(IntervalTimer::StopTimer("other"), 0);
}

TEST_F(SmallUtilities, CollectionsAreDrawnFromAndCompared) {
    const std::vector values{1, 2, 3};
    std::set<int> drawn;
    // With even odds, the chance that 50 draws miss one of three values is below one in a hundred
    // million.
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(IEnumerableUtils::RandomElement(values));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    // An empty collection gives the type's default value, not an error.
    EXPECT_EQ(IEnumerableUtils::RandomElement(std::vector<int>()), 0);
    EXPECT_TRUE(IEnumerableUtils::Contains(values, std::vector{3, 1}));
    EXPECT_FALSE(IEnumerableUtils::Contains(values, std::vector{2, 4}));
}

} // namespace
} // namespace Utilities
