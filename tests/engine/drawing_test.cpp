/*
 * Checks what reaches the screen by drawing small scenes in software and reading back pixels. The
 * tests place objects before the fixture's camera, mostly with the plain Square picture, and then
 * ask pixelAt for a colour or look at the draw list from drawScreen. Square counts how often it is
 * painted, which shows when the engine reuses a painted picture.
 */
#include "empty_screen.h"
#include "engine/art.h"
#include "engine/camera.h"
#include "engine/drawing/drawing.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "platform/media/software_renderer.h"
#include "support/screen_checks.h"

namespace Tessavon {
namespace {

using engine::drawScreen;
using engine::SpriteRenderer;

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr platform::PixelSize screenSize{480, 270};

/// A white unit square whose top left quarter may have another colour. It counts its paintings.
struct Square final : engine::Picture {
    explicit Square(std::uint32_t cornerColor = white)
        : Picture(engine::Rect::around({}, {1, 1})), corner(cornerColor) {}

    platform::Bitmap paint(int width, int height) const override {
        ++paintings;
        platform::Bitmap bitmap(width, height);
        // Here i % width is the column and i / width the row, with row 0 at the top. In a bitmap
        // of 4 by 4 the corner is made of pixels 0, 1, 4 and 5.
        for (int i = 0; i < width * height; ++i)
            bitmap.pixels[i] = i % width < width / 2 && i / width < height / 2 ? corner : white;
        return bitmap;
    }

    std::uint32_t corner;
    // Mutable because paint is const and still has to count.
    mutable int paintings = 0;
};

class Drawing : public EmptyScreen {
protected:
    Drawing() : EmptyScreen({.size = screenSize}) {}

    static Object& place(Vec2 position) {
        return engine::world().objects.create("Thing").setPosition({position, 0});
    }

    // Draws the whole screen anew on each call, so a change shows at once. Screen points count y
    // from the bottom and bitmap rows from the top: the centre (240, 135) is in row 269 - 135 =
    // 134, at index 134 * 480 + 240 = 64560.
    std::uint32_t pixelAt(Vec2 worldPoint) const {
        const Vec2 point = camera.toScreen(worldPoint);
        return support::renderScreen().pixels.at((screenSize.height - 1 - static_cast<int>(point.y)) *
                                                     screenSize.width +
                                                 static_cast<int>(point.x));
    }

    engine::Camera& camera = place({}).add<engine::Camera>(2.0F);
    std::shared_ptr<Square> square = std::make_shared<Square>();
};

TEST_F(Drawing, SpritesAreSortedTintedAndTurnedUnderTheInterface) {
    // Added first but with the higher order, so it must cover the other sprite. Its tint turns the
    // white picture red.
    auto& front = place({}).add<SpriteRenderer>(square, 2, Color::hex(0xFF0000));
    place({}).add<SpriteRenderer>(square, 1);
    EXPECT_EQ(pixelAt({}), red);
    front.setEnabled(false);
    EXPECT_EQ(pixelAt({}), white);

    // A positive angle turns anticlockwise, which takes the red quarter from the top left to the
    // bottom left of the square.
    place({2, 0}).setAngle(90).add<SpriteRenderer>(std::make_shared<Square>(red));
    EXPECT_EQ(pixelAt({1.75F, -0.25F}), red);
    EXPECT_EQ(pixelAt({1.75F, 0.25F}), white);

    ui::image(*canvas, nullptr, Color::black());
    EXPECT_EQ(pixelAt({}), black);
}

TEST_F(Drawing, NeighboursAndTilesLeaveNoSeamAtAnyZoom) {
    // The squares end at x = 0.5 and the tiled sprite, 10.1 wide around 5.5, begins at 0.45, so
    // together they cover the view. The differing turns bring different edges of the picture
    // together.
    for (int x = -4; x <= 0; ++x)
        for (int y = -3; y <= 3; ++y)
            place({x, y}).setAngle(90.0F * static_cast<float>(x + y)).add<SpriteRenderer>(square);
    place({5.5F, 0}).add<SpriteRenderer>(square).tiledSize = Vec2(10.1F);

    for (int step = 0; step < 20; ++step) {
        // Odd fractions of zoom and position let the edges fall between pixels. A seam would let
        // the black background through and lower the count of pure white pixels.
        camera.size = 1.5F + 0.037F * static_cast<float>(step);
        camera.object().setPosition(
            {0.013F * static_cast<float>(step), 0.021F * static_cast<float>(step), 0});
        EXPECT_EQ(std::ranges::count(support::renderScreen().pixels, white),
                  screenSize.width * screenSize.height)
            << step;
    }
}

TEST_F(Drawing, APictureIsPaintedOnlyWhenSeenAndAnewOnlyWhenAZoomHasEnded) {
    Object& thing = place({100, 0});
    thing.add<SpriteRenderer>(square);
    drawScreen();
    EXPECT_EQ(square->paintings, 0);

    // The first frame in view paints the picture. While the zoom goes on, that one bitmap is
    // stretched instead of being painted ten times.
    thing.setPosition({});
    for (int frame = 0; frame < 10; ++frame) {
        camera.size -= 0.05F;
        drawScreen();
    }
    EXPECT_EQ(square->paintings, 1);

    // The camera has not changed since the last frame, so the zoom counts as over and the picture
    // is painted once more, now exactly as wide as it appears. It is the only thing in view, so
    // its quad is the last.
    const platform::Quad sharp = drawScreen().back();
    EXPECT_EQ(square->paintings, 2);
    EXPECT_EQ(sharp.texture->width, sharp.across.x);
}

TEST_F(Drawing, AMissingPictureIsLoggedOnceAndLeftOut) {
    place({}).add<SpriteRenderer>(engine::art("no_such_picture"));
    drawScreen();
    EXPECT_EQ(pixelAt({}), black);
    // The screen has been drawn twice by now, here and in pixelAt, yet the message came once.
    EXPECT_EQ(game.log.take("no_such_picture.svg"), 1);
}

TEST_F(Drawing, FillsGrowFromTheLeftAndClockwiseFromTheTop) {
    auto& image = ui::image(*canvas, square).size(1000).get<ui::Image>();
    const auto quarters = [&] {
        // Clockwise from the top right, so a radial fill of 0.75 leaves just the last one black,
        // and a linear fill of 0.5 leaves the first two black.
        return std::array{pixelAt({1, 1}), pixelAt({1, -1}), pixelAt({-1, -1}), pixelAt({-1, 1})};
    };
    image.fill = {engine::Fill::Kind::Linear, 0.5F};
    EXPECT_EQ(quarters(), (std::array{black, black, white, white}));
    image.fill = {engine::Fill::Kind::Radial, 0.75F};
    EXPECT_EQ(quarters(), (std::array{white, white, white, black}));

    // A group with opacity 0 hides what is in it; this quarter was white before.
    canvas->with<ui::Group>(0.0F);
    EXPECT_EQ(pixelAt({1, 1}), black);
}

TEST_F(Drawing, RepaintingOnlyWhatChangedGivesTheWholePicture) {
    auto& score = place({}).add<engine::WorldText>("+5");
    ui::Element& button = textButton(*canvas, "Button", "Common.Back", {}).at(anchor::bottom);
    game.runFrames();
    platform::Bitmap screen = support::renderScreen();
    const platform::DrawList before = drawScreen();
    // Two drawings with no change between them must compare as equal, or each frame would repaint
    // something.
    EXPECT_TRUE(changedArea(before, drawScreen()).empty());

    score.text = "+12";
    game.hover(button.screenArea().centre());
    const platform::DrawList after = drawScreen();
    const platform::PixelRect changed = changedArea(before, after);
    // The longer score and the hovered button both lie around the middle, so the area around them
    // must stay narrower than half the screen.
    EXPECT_LT(changed.width(), screenSize.width / 2);
    // Draws the new list over the old image, but only inside the changed area. A change that the
    // area left out would remain as an old pixel and fail the comparison with a full drawing.
    platform::SoftwareRenderer().draw(after, changed, screen);
    EXPECT_TRUE(screen.pixels == support::renderScreen().pixels);
}

} // namespace
} // namespace Tessavon
