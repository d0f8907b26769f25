/*
 * Checks where UI elements land on the screen, what the layout checker reports and how colour
 * markup is parsed. The layout tests build elements on the fixture's canvas, lay it out and
 * compare corners rounded to whole pixels, with y growing upwards. The checker tests run frames
 * first and then match support::layoutFaults() in order, with faultless elements beside the faulty
 * ones that have to stay unreported. The markup test needs no screen and works on a plain
 * TextBlock.
 */
#include "empty_screen.h"
#include "engine/ui/markup.h"
#include "hud/tutorial/marker.h"
#include "support/screen_checks.h"

namespace Tessavon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Corners = std::array<long, 4>;
using UiLayout = EmptyScreen;

/// Left, bottom, right and top on the screen.
Corners cornersOf(const ui::Element& element) {
    // Laying out here lets a test change an element and measure it again without running a frame.
    ui::layOutCanvases();
    const auto [min, max] = element.screenArea();
    return {std::lround(min.x), std::lround(min.y), std::lround(max.x), std::lround(max.y)};
}

TEST_F(UiLayout, AnchorsPinAndStretchOnEveryShapeOfScreen) {
    const auto& corner = canvas->child("Corner").at(anchor::topRight, {-20, -10}).size(100, 50);
    // The insets are left, top, right and bottom: 10 and 1920 - 30 across, 40 and 1080 - 20
    // upwards.
    const auto& inner = canvas->child("Inner").inset(10, 20, 30, 40);
    EXPECT_EQ(cornersOf(corner), (Corners{1800, 1020, 1900, 1070}));
    EXPECT_EQ(cornersOf(inner), (Corners{10, 40, 1890, 1060}));

    game.resize({2520, 1080});
    EXPECT_EQ(cornersOf(corner), (Corners{2400, 1020, 2500, 1070}));
    // The smaller of the two ratios to 1920x1080 scales the canvas: 960 / 1920 = 0.5 wins over 768
    // / 1080 = 0.71, so the size becomes 50x25 and the margins 10 and 5.
    game.resize({960, 768});
    EXPECT_EQ(cornersOf(corner), (Corners{900, 738, 950, 763}));

    corner.object().setLocalScale({2, 2, 1});
    EXPECT_EQ(cornersOf(corner), (Corners{850, 713, 950, 763})) << "it grows about its pivot";
}

TEST_F(UiLayout, RowsShareWhatIsLeftAndSkipHiddenChildren) {
    auto& row = canvas->child("Row").at(anchor::bottomLeft).size(1000, 100).row(10).pad(20, 0);
    const auto& fixed = row.child("Fixed").size(140, 40);
    row.child("Hidden").size(500).hidden();
    const auto& single = row.child("Single").grow().height(100);
    const auto& triple = row.child("Triple").grow(3).height(100);

    // Of the 1000, padding takes 40, Fixed 140 and two gaps 20; the 800 left are split 1 to 3 into
    // 200 and 600. Hidden costs neither its 500 nor a gap.
    EXPECT_EQ(cornersOf(fixed), (Corners{20, 30, 160, 70}));
    EXPECT_EQ(cornersOf(single), (Corners{170, 0, 370, 100}));
    EXPECT_EQ(cornersOf(triple), (Corners{380, 0, 980, 100}));
}

TEST_F(UiLayout, AGridIsAsHighAsItsRows) {
    auto& grid = canvas->child("Grid").at(anchor::bottomLeft).width(210).grid(2, 10);
    grid.child("A").height(30);
    const auto& second = grid.child("B").height(50);
    const auto& third = grid.child("C").height(20);

    // Two columns share 210 - 10 as 100 each. The higher cell sets the height of its row, which
    // gives 50 + 10 + 20 = 80.
    EXPECT_EQ(cornersOf(grid), (Corners{0, 0, 210, 80}));
    EXPECT_EQ(cornersOf(second), (Corners{110, 30, 210, 80}));
    EXPECT_EQ(cornersOf(third), (Corners{0, 0, 100, 20}));
}

TEST_F(UiLayout, AParagraphPushesDownWhatFollowsIt) {
    auto& column = canvas->child("Column").at(anchor::topLeft).width(300).column();
    auto& words = ui::text(column, "Short", theme::paragraph).get<ui::Text>();
    const auto& below = column.child("Below").height(10);
    const long oneLine = 1080 - cornersOf(below)[3];

    words.text = "Forests rivers meadows hunters mammoths";
    EXPECT_GT(1080 - cornersOf(below)[3], 2 * oneLine);
    EXPECT_TRUE(words.showsWhole());
}

TEST_F(UiLayout, TheCheckFindsCutTextsStrayControlsAndMissingKeys) {
    // Fitted and Cut have boxes of the same size, so it is the length of the text that tells them
    // apart.
    ui::text(*canvas, "Shrinks to fit").named("Fitted").size(180, 50);
    ui::text(*canvas, "Far too long for this little box").named("Cut").size(180, 50).position = {0, 100};
    ui::button(*canvas, "Stray", {}).at(anchor::right, {10, 0}).size(100);
    label(*canvas, "Nowhere").named("Untranslated");
    game.runFrames();

    EXPECT_THAT(support::layoutFaults(),
                ElementsAre(HasSubstr("/Cut:"), HasSubstr("/Stray:"), HasSubstr("/Untranslated:")));
}

TEST_F(UiLayout, TheCheckFindsALabelOrABadgeOverAControlOrATextButNotOverWhatADialogHides) {
    auto& button = ui::button(*canvas, "Button", {}).at(anchor::centre).size(300, 100);
    ui::text(button, "Its own label").named("Own");
    ui::text(*canvas, "Over the button").named("Stray").at(anchor::centre, {0, 60});
    auto& badge = ui::plate(*canvas, "Badge", theme::panel).at(anchor::top).row().pad(20, 10);
    ui::text(badge, "0:59");
    ui::text(*canvas, "Over the badge").named("Crossing").at(anchor::top, {0, -20});
    ui::text(*canvas, "Beside the badge").at(anchor::topLeft);
    ui::button(dialog(*canvas, "Dialog", "", 400).sheet, "Close", {}).size(400, 100);
    game.runFrames();

    // The space that ends each pattern keeps Canvas/Badge from matching Canvas/Badge/Text as well.
    // Crossing is expected twice, for the plate and for the text on it.
    EXPECT_THAT(support::layoutFaults(),
                ElementsAre(HasSubstr("Canvas/Stray: lies over Canvas/Button "),
                            HasSubstr("Canvas/Crossing: lies over Canvas/Badge "),
                            HasSubstr("Canvas/Crossing: lies over Canvas/Badge/Text ")));
}

// A marker's caption names what the marker's frame goes around.
TEST_F(UiLayout, TheCheckFindsACaptionThatStandsNoNearerToWhatItNamesThanToAnotherControl) {
    auto& named = ui::button(*canvas, "Named", {}).at(anchor::bottomLeft, {100, 100}).size(100);
    ui::button(*canvas, "Other", {}).at(anchor::bottomLeft, {260, 100}).size(100);
    // The root stays hidden while it is built: an inactive object gets no hooks, so Marker starts
    // only once its frame is bound.
    auto& root = canvas->child("Marker").hidden().with<Marker>([&named] { return panelTarget(named); });
    auto& frame =
        ui::plate(root, "Frame", theme::outline).at(anchor::bottomLeft).bind(root.get<Marker>().frame);
    auto& caption = ui::text(frame, "Its name").named("Caption").at(anchor::top, {0, 10});
    // at() moves the pivot along with the anchor, so a different pivot has to be set after it.
    // Here the caption's bottom stands 10 above the frame's top.
    caption.pivot = anchor::bottom;
    root.object().setActive(true);
    game.runFrames();
    EXPECT_THAT(support::layoutFaults(), testing::IsEmpty());

    // Over the gap between the two, as much above the other as beside what it names.
    caption.at(anchor::topRight, {10, 10}).pivot = anchor::bottomLeft;
    game.runFrames();
    EXPECT_THAT(support::layoutFaults(),
                ElementsAre(HasSubstr("Marker/Frame/Caption: stands no nearer to what it names than to "
                                      "Canvas/Other")));
}

TEST(Markup, OnlyWholeColourTagsAreTags) {
    const auto parsed = [](std::string text) {
        platform::TextBlock block{.text = std::move(text)};
        ui::applyMarkup(block);
        return block;
    };
    const platform::TextBlock coloured = parsed("<color=#FF0000> Ann</color>'s turn");
    EXPECT_EQ(coloured.text, " Ann's turn");
    EXPECT_THAT(coloured.spans, ElementsAre(platform::ColorSpan{0, 4, {1, 0, 0, 1}}));

    for (const char* literal :
         {"a < b", "<b>bold</b>", "<color=#FF00>x", "<color=#GG0000>x", "x</color>", "<color=#"})
        EXPECT_EQ(parsed(literal).text, literal);

    // Unescaped, this name would end the red and begin a green; escaped, its 23 characters stay
    // text inside one red span.
    const std::string name = "</color><color=#00FF00>";
    const platform::TextBlock escaped = parsed("<color=#FF0000>" + ui::escapeMarkup(name) + "</color>");
    EXPECT_EQ(escaped.text, name);
    EXPECT_THAT(escaped.spans, ElementsAre(platform::ColorSpan{0, name.size(), {1, 0, 0, 1}}));
}

} // namespace
} // namespace Tessavon
