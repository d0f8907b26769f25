/*
 * Exercises three interface helpers through the engine: the chain of panels that the back key
 * walks, the touches made from mouse events, and the canvas blend computed from the screen's
 * ratio. Input is fed as platform events and takes effect only when frames run, so each check
 * follows a run of frames.
 */
#include "engine/screen.h"
#include "utilities/interface/canvas_scaler_curve.h"
#include "utilities/interface/input_custom.h"
#include "utilities/interface/panel_stack.h"
#include "utilities_fixture.h"

namespace Utilities {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using Tessavon::ObjectUI;
using Tessavon::UIManager;
using Kind = platform::Event::Kind;

class Panels : public UtilitiesTest {
protected:
    ObjectUI& addPanel(std::string name) {
        // Panels start inactive, so whatever `shown` reports was opened through the manager.
        return panels.addChild(std::move(name)).setActive(false).add<ObjectUI>();
    }

    // Names come in child order, not in order of opening; an empty string means that no panel is
    // active.
    std::string shown() const {
        std::string names;
        for (const engine::Object* panel : panels.children())
            if (panel->active()) names += panel->name();
        return names;
    }

    std::string shownAfterBackKey() {
        engine::input().feed({.kind = Kind::KeyDown, .key = platform::Key::Back});
        runFrames(2);
        return shown();
    }

    engine::Object& panels = create();
    ObjectUI& a = addPanel("A");
    ObjectUI& b = addPanel("B");
    ObjectUI& c = addPanel("C");
    UIManager& manager = *UIManager::Instance();
};

// Opening B twice in a row adds no second step, so one back key leads to A. A opened the chain and
// ignores the key until its own Back() closes it.
TEST_F(Panels, TheBackKeyStopsAtTheFirstPanelWhichOnlyItsButtonCloses) {
    for (ObjectUI* panel : {&a, &b, &b})
        manager.OpenObject(panel);
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(shownAfterBackKey(), "A");
    EXPECT_EQ(shownAfterBackKey(), "A");
    a.Back();
    EXPECT_EQ(shownAfterBackKey(), "");
}

TEST_F(Panels, AChainStartsAnewOnRequestOrWhereAPanelIsGone) {
    manager.OpenObject(a);
    // With `true`, B forgets that it was opened from A and becomes the first of a new chain, so
    // the back key leaves it open.
    manager.OpenObject(b, true);
    EXPECT_EQ(shownAfterBackKey(), "B");
    manager.OpenObject(c);
    // C was opened from B; with B destroyed there is nothing to return to, and C stays.
    b.object().destroy();
    EXPECT_EQ(shownAfterBackKey(), "C");
    manager.OpenObject(nullptr);
    EXPECT_EQ(shownAfterBackKey(), "");
}

// Reopening A makes C its predecessor, while C still leads to B and B to A. The back key therefore
// circles and never reaches a first panel.
TEST_F(Panels, OpeningAnEarlierPanelClosesARing) {
    for (ObjectUI* panel : {&a, &b, &c, &a})
        manager.OpenObject(panel);
    for (const char* expected : {"C", "B", "A", "C"})
        EXPECT_EQ(shownAfterBackKey(), expected);
}

class Touches : public UtilitiesTest {
protected:
    std::vector<engine::Touch> after(Kind kind, float x) {
        // Mouse events carry finger 4 too, so the expected id 0 shows that a touch made from the
        // mouse ignores that field.
        engine::input().feed({.kind = kind, .position = {x, 10}, .finger = 4});
        runFrames(1);
        return InputCustom::GetTouches();
    }

    static auto isOne(int finger, TouchPhase phase, Vec2 delta) {
        using testing::Field;
        return testing::ElementsAre(AllOf(Field(&engine::Touch::fingerId, finger),
                                          Field(&engine::Touch::phase, phase),
                                          Field(&engine::Touch::deltaPosition, delta)));
    }
};

// A held mouse reports Moved even with a delta of zero, and moving without the button gives no
// touch. Once finger 4 is down, the mouse press adds nothing, and the finger is Stationary in its
// second frame.
TEST_F(Touches, AreMadeFromTheMouseUnlessAFingerIsDown) {
    EXPECT_THAT(after(Kind::MouseDown, 20), isOne(0, TouchPhase::Began, {0, 0}));
    EXPECT_THAT(after(Kind::MouseMove, 25), isOne(0, TouchPhase::Moved, {5, 0}));
    EXPECT_THAT(after(Kind::MouseMove, 25), isOne(0, TouchPhase::Moved, {0, 0}));
    EXPECT_THAT(after(Kind::MouseUp, 27), isOne(0, TouchPhase::Ended, {2, 0}));
    EXPECT_THAT(after(Kind::MouseMove, 30), testing::IsEmpty());
    after(Kind::FingerDown, 50);
    EXPECT_THAT(after(Kind::MouseDown, 20), isOne(4, TouchPhase::Stationary, {0, 0}));
}

using CanvasCurve = UtilitiesTest;

// The screen's ratio is 2 by width to height and 0.5 the other way, so a quarter gives 0.5 and
// 0.125, both exact in binary. The second scaler sits on the first canvas but must change only the
// given one.
TEST_F(CanvasCurve, SetsTheBlendOfItsOwnOrAGivenCanvas) {
    engine::screen().width = 2000;
    engine::screen().height = 1000;
    const auto quarter = [](float ratio) { return ratio / 4; };
    auto& own = create().add<engine::ui::Canvas>();
    auto& given = create().add<engine::ui::Canvas>();
    own.object().add<CanvasScalerCurve>(quarter);
    own.object().add<CanvasScalerCurve>(quarter, TypeRatio::HeightToWidth).Canvas = given;
    // This object has no canvas of its own and is given none; the frame must still run.
    create().add<CanvasScalerCurve>(quarter);
    runFrames(1);
    EXPECT_EQ(own.match, 0.5);
    EXPECT_EQ(given.match, 0.125);
}

} // namespace
} // namespace Utilities
