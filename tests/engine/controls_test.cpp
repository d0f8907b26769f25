/*
 * Drives the interface's controls and the input state with simulated pointers and keys. The
 * Controls tests run once with a mouse and once with a finger, counting button clicks and noting
 * whether the pointer also got through to the world. The Typing tests work on one text field that
 * has the focus from the start. The Input tests send raw events and look at what input() shows in
 * each frame.
 */
#include "empty_screen.h"
#include "engine/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace Tessavon {
namespace {

using engine::input;
using engine::TouchPhase;
using platform::Key;
using testing::ElementsAre;
using Kind = platform::Event::Kind;

// Controls placed without an anchor are centred here. A button of 200 by 100 spans 860 to 1060
// across, so `outside` misses it.
const Vec2 middle{960, 540};
const Vec2 outside{50, 50};

/// Runs each test with the mouse and with a finger.
class Controls : public EmptyScreen, public testing::WithParamInterface<bool> {
protected:
    Controls() : EmptyScreen({.touch = GetParam()}) {
        engine::world().latePhase.add([this] {
            // Once set, this stays set for the rest of the test, so a check that it is false must
            // come before the first gesture meant for the world.
            worldSawPointer |= input().mouseHeld() || input().mouseUp() || !input().touches().empty();
        });
    }

    ui::Element& addButton(ui::Element& parent, std::string name) {
        return ui::button(parent, std::move(name), [this] { ++clicks; }).size(200, 100);
    }

    int clicks = 0;
    bool worldSawPointer = false;
};

TEST_P(Controls, AButtonActsOnlyWhenPressedAndLetGoOnIt) {
    auto& button = addButton(*canvas, "Button").get<ui::Button>();
    game.tap("Button");
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but let go elsewhere, so there is no click. The button still keeps the
    // pointer from the world, and so does a disabled one.
    game.drag(middle, outside);
    button.interactable = false;
    game.tap("Button");
    EXPECT_FALSE(worldSawPointer);

    button.interactable = true;
    // The place of the press decides who gets the gesture: it began on open ground, so it belongs
    // to the world even though it ends on the button.
    game.drag(outside, middle);
    EXPECT_TRUE(worldSawPointer);
    EXPECT_EQ(clicks, 1);
}

TEST_P(Controls, TheForemostSolidThingTakesThePress) {
    addButton(*canvas, "Button");
    // The cover is drawn above the button's canvas. Its text lets presses through and its panel
    // stops them, until the group gives up the pointer for everything in it.
    ui::Element& cover = ui::canvas("Cover", 1).with<ui::Group>();
    ui::text(cover, "Texts let it through");
    game.tapScreen(middle);
    EXPECT_EQ(clicks, 1);

    ui::panel(cover, "Panel");
    game.tapScreen(middle);
    EXPECT_EQ(clicks, 1);

    cover.get<ui::Group>().takesPointer = false;
    game.tapScreen(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_P(Controls, AButtonMayDestroyItsOwnScreen) {
    ui::button(*canvas, "Leave", [this] { canvas->object().destroy(); });
    game.tap("Leave");
    // With the screen gone, nothing is left to take this press before the world.
    game.tapScreen(middle);
    EXPECT_TRUE(worldSawPointer);
}

TEST_P(Controls, DraggingAListScrollsItAndPressesNothing) {
    ui::Element& window = canvas->child("List").size(300, 400);
    ui::Element& rows = ui::scrollList(window, 0);
    for (int row = 0; row < 10; ++row)
        addButton(rows, "Row" + std::to_string(row));
    auto& list = window.get<ui::ScrollView>();

    // The window is 400 high around 540, so its edge is at 340 and this point, at 290, lies 50
    // beyond it, where a clipped row would be.
    game.tapScreen(middle - Vec2(0, 250));
    EXPECT_EQ(clicks, 0) << "a row that lies outside the window cannot be pressed";
    game.drag(middle, middle + Vec2(0, 160));
    EXPECT_EQ(clicks, 0);
    // Less than the full 160 is asked for, which leaves room for a drag that spends part of its
    // way before the list follows.
    EXPECT_GT(list.offset(), 100);

    game.hover(middle);
    game.turnWheel(-50);
    // Ten rows of 100 in a window of 400 leave 600 to scroll, and the wheel stops there. The list
    // uses the turn up, so the world reads a wheel of 0.
    EXPECT_EQ(list.offset(), 600);
    EXPECT_EQ(input().wheel(), 0);
    game.tap("Row9");
    EXPECT_EQ(clicks, 1);
}

TEST_P(Controls, SlidersAndDropdownsReportEachChangeOnce) {
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };
    ui::slider(*canvas, "Slider", 0, 3).width(600).get<ui::Slider>().changed.add(hear);
    // The slider spans 660 to 1260. The press at 670 gives 0, the value it already has, so nothing
    // is reported; the end at 1460 lies past the slider and counts as 3.
    game.drag(middle - Vec2(290, 0), middle + Vec2(500, 0));
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));

    heard.clear();
    ui::dropdown(*canvas, "Menu", {"Deer", "Fish"})
        .at(anchor::top)
        .width(400)
        .get<ui::Dropdown>()
        .changed.add(hear);
    // The first pair of taps chooses Fish, the second chooses it again and so reports nothing, and
    // the last closes the menu without a choice.
    for (const char* control : {"Menu", "Option1", "Menu", "Option1", "Menu", "Outside"})
        game.tap(control);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(game.textOf("Menu"), "Fish");
    EXPECT_FALSE(game.shown("Option0"));
}

INSTANTIATE_TEST_SUITE_P(Pointers, Controls, testing::Bool(),
                         [](const auto& run) { return run.param ? "Finger" : "Mouse"; });

class Typing : public EmptyScreen {
protected:
    // The initialiser of `field` runs before this body, so the field already exists when the tap
    // gives it the focus.
    Typing() { game.tap("Field"); }

    ui::TextInput& field = ui::textInput(*canvas, "Field", 8).width(600).get<ui::TextInput>();
};

TEST_F(Typing, KeysMoveAndEraseByWholeLetters) {
    // The last letter is an e followed by a combining accent, and one Backspace removes both. Left
    // then steps over 日, the next Backspace takes я, and b goes in its place.
    game.type("aя日e\u0301");
    game.pressKey(Key::Backspace);
    game.pressKey(Key::Left);
    game.pressKey(Key::Backspace);
    game.type("b");
    EXPECT_EQ(field.text(), "ab日");

    // Home with the second argument true selects from the cursor back to the start, here "ab".
    // After the cut, Delete at the end of the text has nothing to remove.
    game.pressKey(Key::Home, true);
    game.pressKey(Key::Cut);
    game.pressKey(Key::End);
    game.pressKey(Key::Delete);
    game.pressKey(Key::Paste);
    EXPECT_EQ(field.text(), "日ab");
}

TEST_F(Typing, APasteIsCutToOneValidLineWithinTheLimit) {
    // The line break is dropped and the invalid byte becomes one replacement character. Counted
    // that way, ы is the eighth letter and fills the field, so the rest of the paste and the x are
    // refused.
    game.device().copiedText = "Мам\nонт\xFFы и олени";
    game.pressKey(Key::Paste);
    game.type("x");
    EXPECT_EQ(field.text(), "Мамонт\uFFFDы");
}

TEST_F(Typing, AnInputMethodsTextCountsOnlyWhenFinished) {
    // Text still being composed stays out of the field, and Enter at this point neither commits it
    // nor ends the typing.
    game.send({.kind = Kind::Composition, .text = "もり"});
    game.pressKey(Key::Enter);
    EXPECT_EQ(field.text(), "");
    game.type("森");
    EXPECT_EQ(field.text(), "森");
    EXPECT_TRUE(game.device().typingArea);

    // A press elsewhere takes the focus away, so the x goes nowhere and the typing area is
    // withdrawn.
    game.tapScreen(outside);
    game.type("x");
    EXPECT_EQ(field.text(), "森");
    EXPECT_FALSE(game.device().typingArea);
}

using Input = EmptyScreen;

TEST_F(Input, AClickFasterThanAFrameIsSeenAsAPressAndThenARelease) {
    // Handled without running a frame, so press and release fall into the same one. The release
    // has to wait for the next frame together with its position, which is why x is still 10 below.
    game.application().handle({.kind = Kind::MouseDown, .position = {10, 10}});
    game.send({.kind = Kind::MouseUp, .position = {90, 10}});
    EXPECT_TRUE(input().mouseDown() && input().mouseHeld() && !input().mouseUp());
    EXPECT_EQ(input().mousePosition().x, 10);
    game.runFrames();
    EXPECT_TRUE(!input().mouseDown() && !input().mouseHeld() && input().mouseUp());
}

TEST_F(Input, FingersKeepTheirOrderAndAreListedUntilTheFrameTheyLift) {
    const auto phases = [] {
        std::vector<TouchPhase> all;
        for (const engine::Touch& touch : input().touches())
            all.push_back(touch.phase);
        return all;
    };
    // The higher number comes first on purpose: the list follows the order of arrival, not the
    // finger's number.
    game.send({.kind = Kind::FingerDown, .finger = 7});
    game.send({.kind = Kind::FingerDown, .finger = 3});
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Stationary, TouchPhase::Began));

    game.application().handle({.kind = Kind::FingerMove, .position = {5, 0}, .finger = 3});
    game.send({.kind = Kind::FingerUp, .finger = 7});
    // A lifted finger stays listed for one frame as Ended, so the other keeps index 1 until the
    // next frame.
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Ended, TouchPhase::Moved));
    EXPECT_EQ(input().touches()[1].deltaPosition.x, 5);
    game.runFrames();
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Stationary));
    EXPECT_TRUE(input().touchUsedLast());
}

} // namespace
} // namespace Tessavon
