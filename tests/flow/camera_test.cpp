/*
 * Plays the game through simulated mouse, wheel and touch input and checks where the board's
 * camera goes and whether the interface hides what the player needs. The BoardCamera tests use a
 * small fixed deck and compare the camera with numbers worked out by hand. The
 * BoardBesideTheInterface tests use the largest setup: they gather the interface's screen areas,
 * project cells, cards and figure spots through the camera and look for overlaps. The camera moves
 * over several frames, so settle() comes before such a measurement. Its size is half the view's
 * height in cells: at 1080 pixels, a cell is 540 / size pixels.
 */
#include "board/cells/free_cell.h"
#include "engine/camera.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "flow/control_camera.h"
#include "support/game_table.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <gmock/gmock.h>

namespace platform {

// GoogleTest finds this by argument-dependent lookup, hence the namespace of PixelSize. The text
// also becomes part of the parameterised tests' names, which may hold only letters, digits and
// underscores, so it must stay free of spaces and signs.
void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

} // namespace platform

namespace Tessavon {
namespace {

using support::GameTable;
using Kind = platform::Event::Kind;

constexpr Vec2 screenCentre{960, 540};
constexpr float tolerance = 1e-3F;
/// Of the 1920 pixels, what the seat panels at the left and the deck at the right leave to the board.
constexpr float clearWidth = 1920 - 2 * 436;

const support::TableSetup oneForest{"forest 1 | field 0 2 3", {"forest 3 | field 0 1 2", "field 0 1 2 3"}};

Vec2 viewpoint() {
    return Base.MainCamera->object().position();
}

void finger(GameTable& table, Kind kind, int id, float fromCentre) {
    table.send({.kind = kind, .position = {screenCentre.x + fromCentre, screenCentre.y}, .finger = id});
}

TEST(BoardCamera, TheMouseDragsTheBoardUpToItsLimits) {
    GameTable table(oneForest);
    // At the opening size of 2 a cell is 540 / 2 = 270 pixels.
    const float cell = Base.MainCamera->pixelsPerUnit();
    table.drag(screenCentre, screenCentre + Vec2(cell, 0));
    EXPECT_NEAR(viewpoint().x, -1, tolerance);
    // The board follows the mouse, so the camera goes the other way. Three cells from x = -1 would
    // lead to -4, and y would reach 1.9; the limits stop them at -2.5 and 1.5.
    table.drag(screenCentre, screenCentre + Vec2(3 * cell, -1.9F * cell));
    EXPECT_EQ(viewpoint(), Vec2(-2.5F, 1.5F));
    EXPECT_EQ(Base.EditCamera, CameraGesture::Idle);
}

TEST(BoardCamera, TheWheelZoomsWithinItsLimitsAndOutToTheWholeBoard) {
    GameTable table(oneForest);
    table.hover(screenCentre);
    table.turnWheel(-30);
    EXPECT_EQ(Base.MainCamera->size, 1.5F);
    const float cell = Base.MainCamera->pixelsPerUnit();
    table.drag(screenCentre, screenCentre + Vec2(2 * cell, cell));
    table.turnWheel(30);
    // The start card with three cells on either side fills what the interface leaves.
    EXPECT_NEAR(Base.MainCamera->size, 6 * 540 / clearWidth, tolerance);
    EXPECT_NEAR(viewpoint().x, 0, tolerance);
    EXPECT_NEAR(viewpoint().y, 0, tolerance);
}

TEST(BoardCamera, IsPulledBackWhenAFingerLetsGoFarOut) {
    GameTable table(oneForest, {.touch = true});
    // 900 pixels are 3.3 cells of 270 pixels. The finger may pull the view beyond its resting
    // limit of 2, and after the release it glides back there.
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
    // The fingers went from 400 to 500 pixels apart, so the size shrinks to 2 * 400 / 500 = 1.6.
    EXPECT_NEAR(Base.MainCamera->size, 1.6F, tolerance);

    finger(table, Kind::FingerUp, 1, -250);
    // The finger that is left moves another 100 pixels and lifts. That must count neither as a
    // drag nor as a tap that lays a card, so the view stays and Newcard stays empty.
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
    // The two cards lie at x = 0 and 1, so the view centres on 0.5. Its width is the one cell
    // between their centres plus three on either side: 7 * 540 / 1048 = 3.61.
    EXPECT_NEAR(Base.MainCamera->size, (1 + 6) * 540 / clearWidth, tolerance);
    EXPECT_EQ(brightness(0), 1);
    EXPECT_EQ(brightness(1), 0.5625F);

    table.runSeconds(2.5);
    EXPECT_EQ(viewpoint(), own);
    EXPECT_EQ(Base.MainCamera->size, 2);
    EXPECT_EQ(Base.EditCamera, CameraGesture::Idle);
    EXPECT_EQ(brightness(1), 1);
}

namespace ui = engine::ui;
using engine::Rect;

/// Of a figure's spot, in cells.
constexpr float spotSide = 0.34F;

// Goes on down through elements that are neither solid nor controls, because their children may
// be.
void addSolidAreas(const ui::Element& element, std::vector<Rect>& areas) {
    if (element.solid || element.object().find<ui::Control>()) areas.push_back(element.screenArea());
    for (const ui::Element* child : ui::shownChildren(element))
        addSolidAreas(*child, areas);
}

/// On the screen: the seat panels, the turn's buttons, the hint and pause buttons, the deck, the hint's
/// windows and the turn banner.
std::vector<Rect> interfaceOverBoard() {
    ui::layOutCanvases();
    const Object& canvas = *engine::world().objects.findByName("Interface");
    std::vector<Rect> areas;
    for (const auto& path : {std::vector<const char*>{"SeatColumn"},
                             {"Actions"},
                             {"Corner"},
                             {"Deck"},
                             {"Hints", "Right"},
                             {"Hints", "Top"},
                             {"Middle"}}) {
        const Object* part = &canvas;
        // Follows the path down while each part is active; a missing or hidden one turns part into
        // null, and the whole entry adds no area.
        for (const char* name : path)
            part = part && part->active() ? part->findChild(name) : nullptr;
        if (part && part->active()) addSolidAreas(part->get<ui::Element>(), areas);
    }
    return areas;
}

Rect onScreen(Vec2 centre, float side) {
    const engine::Camera& camera = *Base.MainCamera;
    return Rect::around(camera.toScreen(centre), Vec2(side * camera.pixelsPerUnit()));
}

/// Collects what lies under the interface, and tells where.
class CoverCheck {
public:
    explicit CoverCheck(platform::PixelSize size) : size_(size) {}

    // Compares in screen pixels, so the result depends on the camera's present position and size.
    // After ten faults nothing more is recorded.
    void expectClear(const std::vector<Rect>& covers, std::string_view what, Vec2 centre, float side) {
        const Rect area = onScreen(centre, side);
        for (const Rect& cover : covers) {
            // Sharing an edge is not covering.
            if (!cover.grown(-0.5F).overlaps(area) || faults.size() >= 10) continue;
            faults.push_back(
                fmt::format("{}x{}, card {}, {} at ({}, {}) in stage {}: ({:.0f}, {:.0f})-({:.0f}, "
                            "{:.0f}) under ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                            size_.width, size_.height, GameTable::game().SellectCard.size(), what, centre.x,
                            centre.y, static_cast<int>(Base.Stages), area.min.x, area.min.y, area.max.x,
                            area.max.y, cover.min.x, cover.min.y, cover.max.x, cover.max.y));
        }
    }

    void expectCardClear() {
        // Gathered anew on every call, since panels, hints and buttons come and go between the
        // stages of a turn.
        const std::vector<Rect> covers = interfaceOverBoard();
        const Card& card = *GameTable::game().Newcard;
        expectClear(covers, "the card", card.position(), 1);
        for (const Ref<Gamer>& offer : card.selectgamer)
            if (offer) expectClear(covers, "a figure spot", offer->position(), spotSide);
    }

    std::vector<std::string> faults;

private:
    platform::PixelSize size_;
};

/// Centred on the board, and zoomed out as far as the wheel goes.
void viewFromAfar(GameTable& table) {
    const Rect board{{Base.Xmin, Base.Ymin}, {Base.Xmax, Base.Ymax}};
    Object& camera = Base.MainCamera->object();
    camera.setPosition({board.centre(), camera.position().z});
    table.hover(Vec2(engine::screen().size()) / 2.0F);
    table.turnWheel(1000);
}

/// Zooms in and pans as a player might, so that half of the cell lies under a seat panel or the deck, and
/// taps what still shows of it.
void dropHalfHidden(GameTable& table, Vec2 cell, int rotation, engine::Random& random) {
    const bool leftHalf = cell.x < (Base.Xmin + Base.Xmax) / 2;
    // range leaves out its upper bound, so the panels drawn from are Player0 up to and including
    // the one numbered totalplay.
    const Rect hider =
        GameTable::element(leftHalf ? fmt::format("Player{}", random.range(0, Base.totalplay + 1))
                                    : std::string("Deck"))
            .screenArea();
    // The hider's inner edge at mid height, where the cell's centre is to appear. If that point is
    // 270 pixels right of the screen's centre and a cell is 270 pixels, the camera has to stand
    // one cell left of the cell.
    const Vec2 at(leftHalf ? hider.max.x : hider.min.x, hider.centre().y);
    engine::Camera& camera = *Base.MainCamera;
    camera.size = ControlCamera::firstSize;
    // Within the limits, so that the view is not pulled back meanwhile.
    const Vec2 wanted = cell - (at - Vec2(engine::screen().size()) / 2.0F) / camera.pixelsPerUnit();
    const Vec2 limit =
        glm::clamp(wanted, Vec2(Base.Xmin - 2, Base.Ymin - 1), Vec2(Base.Xmax + 2, Base.Ymax + 1));
    camera.object().setPosition({limit, camera.object().position().z});
    table.runFrames();
    // Tries 7 by 7 points up to 0.45 from the centre, all inside the cell, beginning at the side
    // away from the hider. The first one that is on the screen and under no element gets the tap.
    for (float x = -0.45F; x < 0.5F; x += 0.15F) {
        for (float y = -0.45F; y < 0.5F; y += 0.15F) {
            const Vec2 point = cell + Vec2(leftHalf ? -x : x, y);
            const Vec2 pixel = camera.toScreen(point);
            const bool seen = Rect{{}, engine::screen().size()}.contains(pixel) && !ui::elementAt(pixel);
            if (!seen) continue;
            table.tapWorld(point);
            return;
        }
    }
    // Reached when none of the points shows. Only this path uses rotation; the tap above passes
    // none, so the caller has to turn the card afterwards.
    table.drop(cell, rotation);
}

void settle(GameTable& table) {
    table.runUntil([] { return Base.EditCamera == CameraGesture::Idle; }, 2);
    table.runFrames(2);
}

class BoardBesideTheInterface : public testing::TestWithParam<platform::PixelSize> {};

/// Six players, both decks and every addition: the largest board.
support::TableSetup everyCard() {
    using enum Addition::Index;
    return {.players = 6,
            .mode = DeckMode::BothDecks,
            .additions = {FirstSet, SecondSet, ThirdSet, FourthSet, RandomCards}};
}

TEST_P(BoardBesideTheInterface, ShowsEveryFittingCellZoomedOutAndTheCardBeingLaid) {
    GameTable table(everyCard(), {.framesPerSecond = 15, .size = GetParam()});
    engine::Random random(4);
    CoverCheck check(GetParam());
    for (int move = 0; !GameTable::over(); ++move) {
        // In every third move the hints are on: a rule window slides in at the right and a message at the
        // top.
        if (move % 3 == 0) {
            if (!Base.help) table.tap("Hint");
            table.runSeconds(0.6);
        }
        settle(table);
        viewFromAfar(table);
        List<Ref<FreeCell>> cells = FreeCell::all();
        std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->comformity; });
        const std::vector<Rect> covers = interfaceOverBoard();
        for (const Ref<FreeCell>& cell : cells)
            check.expectClear(covers, "a free cell", cell->position(), 1);
        const FreeCell& cell = *random.pick(cells);
        const Vec2 place = cell.position();
        int rotation = random.range(0, rotationCount);
        // Steps on from a random rotation to the next allowed one. The loop ends only because a
        // fitting cell allows at least one.
        while (!cell.rot[rotation])
            rotation = (rotation + 1) % rotationCount;
        dropHalfHidden(table, place, rotation, random);
        const Ref<Card> card = GameTable::game().Newcard;
        ASSERT_TRUE(card && Vec2(card->position()) == place);
        settle(table);
        check.expectCardClear();
        // Under the interface it would not turn.
        for (int taps = 0; card->r != rotation && taps < rotationCount; ++taps) {
            // The number of taps is bounded, so a card that does not reach the rotation cannot
            // hang the test.
            table.tapWorld(place);
            settle(table);
            check.expectCardClear();
        }

        table.confirmCard();
        if (Base.Stages == Stage::TakeBack) table.confirm();
        // The hint's message for the figure takes the place of the one for laying.
        if (Base.help) table.runSeconds(1.1);
        settle(table);
        check.expectCardClear();
        const int piece = random.range(0, card->selectgamer.count());
        if (card->selectgamer[piece]) {
            table.tapWorld(card->ConstantCollider[piece]->posGamer->position());
            settle(table);
            check.expectCardClear();
        }
        table.confirm();
        table.awaitTurn();
    }
    // Checked once at the end, so a single run reports faults from the whole game and not just the
    // first.
    EXPECT_THAT(check.faults, testing::IsEmpty());
}

// Each notch enlarges the view by the same share, from the closest view to the whole board; a touch pad's
// half notches add up to one.
TEST_P(BoardBesideTheInterface, TheWheelTakesALateBoardFromClosestToWholeInEvenNotches) {
    GameTable table(everyCard(), {.framesPerSecond = 15, .size = GetParam()});
    engine::Random random(4);
    constexpr std::size_t lateBoard = 150;
    while (GameTable::game().SellectCard.size() < lateBoard)
        table.playAnyMove(random);
    settle(table);
    viewFromAfar(table);
    const float whole = Base.MainCamera->size;
    table.turnWheel(-1000);
    ASSERT_EQ(Base.MainCamera->size, 1.5F);

    std::vector<float> growth;
    // before starts at 0, which the size does not equal, so the loop is entered; it ends after the
    // notch that changes nothing.
    for (float before = 0; Base.MainCamera->size != before && growth.size() < 100;) {
        before = Base.MainCamera->size;
        // The first notch is given as two halves, which together must enlarge the view as much as
        // a whole one.
        if (growth.empty()) table.turnWheel(0.5F);
        table.turnWheel(growth.empty() ? 0.5F : 1);
        growth.push_back(Base.MainCamera->size / before);
    }
    EXPECT_EQ(Base.MainCamera->size, whole);
    // At least one full notch has to remain below, because Each passes on an empty list.
    ASSERT_GT(growth.size(), 2U);
    // The last notch stopped at the limit, and the one after it did nothing.
    const std::size_t notches = growth.size() - 1;
    // Drops the notch cut short by the limit and the idle one after it. From 1.5 at 1.09 a notch,
    // 20 full notches reach 8.4 and 30 reach 19.9.
    growth.resize(notches - 1);
    EXPECT_THAT(growth, testing::Each(testing::FloatNear(1.09F, 1e-4F)));
    EXPECT_THAT(notches, testing::AllOf(testing::Ge(20), testing::Le(30)));
    RecordProperty("notches", static_cast<int>(notches));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardBesideTheInterface,
                         testing::Values(platform::PixelSize{1024, 768}, platform::PixelSize{1920, 1080},
                                         platform::PixelSize{2520, 1080}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Tessavon
