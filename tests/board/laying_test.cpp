/*
 * Plays small tables through taps, drags and drops and checks which cells take a card, how it
 * turns and joins its neighbours, and how figures are offered, moved and given back. In the card
 * texts side 0 faces up, 1 right, 2 down and 3 left, and two digits name a part of a side. Areas
 * and figure spots are numbered from 0 in the order of the text.
 */
#include "engine/camera.h"
#include "support/game_table.h"

#include <gmock/gmock.h>

namespace Tessavon {
namespace {

using support::GameTable;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string meadow = "field 0 1 2 3";
const std::string grove = "forest 0 | field 1 2 3";

// std::function also accepts a pointer to a data member, so &FreeCell::comformity can serve as the
// test.
std::vector<std::string> cellsThat(const std::function<bool(const FreeCell&)>& test) {
    std::vector<std::string> names;
    for (const Ref<FreeCell>& cell : FreeCell::all())
        if (test(*cell)) names.push_back(cell->object().name());
    return names;
}

// An empty reference means that no figure is offered at that spot.
std::vector<bool> offers() {
    std::vector<bool> offered;
    for (const Ref<Gamer>& figure : GameTable::game().Newcard->selectgamer)
        offered.push_back(static_cast<bool>(figure));
    return offered;
}

TEST(Laying, OnlyCellsThatFitTakeTheCard) {
    GameTable table({.start = "forest 0 | river 1 | field 11 2 3 | field 10 | hut 1", .general = {meadow}});
    // These two cells face sides 2 and 3, which are field. The forest above and the river to the
    // right refuse a meadow.
    EXPECT_THAT(cellsThat(&FreeCell::comformity), UnorderedElementsAre("FreeCell(0,-1)", "FreeCell(-1,0)"));
    table.tapBoard({1, 0});
    EXPECT_FALSE(GameTable::game().Newcard);
}

TEST(Laying, TapsTurnTheCardThroughTheRotationsThatFit) {
    GameTable table({.start = meadow, .general = {grove}});
    table.tapBoard({1, 0});
    std::vector<int> rotations;
    for (int tap = 0; tap < 4; ++tap) {
        rotations.push_back(GameTable::game().Newcard->r);
        table.tapBoard({1, 0});
    }
    // One quarter turn would bring the forest to the left, against the start card's field, so 1 is
    // passed over. The rotation is noted before each tap, and after 3 it begins again at 0.
    EXPECT_THAT(rotations, ElementsAre(0, 2, 3, 0));
    EXPECT_TRUE(GameTable::game().Newcard->IconRotation->active());
}

TEST(Laying, MovingTheCardUndoesItsJoinsAndItsNewCells) {
    GameTable table({.start = "forest 0: Crystal | field 1 2 3: Deer", .general = {grove}});
    // Two quarter turns bring the forest down onto side 0 of the start card. The two forests
    // become one area, and the start card's own is switched off until the card moves away.
    table.drop({0, 1}, 2);
    EXPECT_EQ(GameTable::game().Newcard->ConstantCollider[0]->Crystal.count(), 1);
    EXPECT_FALSE(GameTable::area(0, 0).object().active());

    table.drop({0, -1}, 1);
    EXPECT_THAT(GameTable::game().Newcard->ConstantCollider[0]->Crystal, IsEmpty());
    EXPECT_EQ(GameTable::area(0, 0).trigs.count(), 1);
    // These are the free neighbours of (0, -1); the fourth is the start card.
    EXPECT_THAT(cellsThat(&FreeCell::NowCreate),
                UnorderedElementsAre("FreeCell(1,-1)", "FreeCell(0,-2)", "FreeCell(-1,-1)"));
}

TEST(Laying, ASlowDragThatStartsOnACellIsNoTap) {
    for (const bool touch : {false, true}) {
        GameTable table({.start = meadow, .general = {meadow}}, {.touch = touch});
        const Vec2 start = Base.MainCamera->toScreen({1, 0});
        table.drag(start, start + Vec2(0.4F * Base.MainCamera->pixelsPerUnit(), 0));
        EXPECT_FALSE(GameTable::game().Newcard) << touch;
        table.tapBoard({1, 0});
        EXPECT_TRUE(GameTable::game().Newcard) << touch;
    }
}

TEST(Laying, ALimitedTableEndsAtItsEdge) {
    GameTable table(
        {.start = meadow, .general = std::vector(5, meadow), .options = {RuleOption::LimitedTable}});
    ASSERT_FLOAT_EQ(Base.tableSizeNomberY, 3.6F);
    for (int y = 1; y <= 3; ++y)
        table.play({{0, y}});
    // A meadow fits beside any other meadow, so it is the edge at 3.6 that refuses y 4.
    EXPECT_FALSE(FreeCell::find({0, 4, 0})->comformity);
    EXPECT_TRUE(FreeCell::find({1, 3, 0})->comformity);
}

TEST(Laying, ACellThatNoCardLeftCanFillIsMarked) {
    GameTable table({.start = grove, .general = {grove, meadow}, .options = {RuleOption::MarkDeadCells}});
    const auto shown = [](const FreeCell& cell) {
        return cell.object().get<engine::SpriteRenderer>().color.a > 0;
    };
    const auto dead = [&](const FreeCell& cell) { return shown(cell) && !cell.comformity; };
    table.runSeconds(1);
    EXPECT_THAT(cellsThat(dead), IsEmpty());
    table.play({{1, 0}});
    table.runSeconds(1);
    // With the grove laid only the meadow is left, and it has no forest for the two forest sides
    // that face these cells.
    EXPECT_THAT(cellsThat(dead), UnorderedElementsAre("FreeCell(0,1)", "FreeCell(1,1)"));
}

TEST(Figures, AChoiceCanBeMovedDroppedAndCancelled) {
    GameTable table({.start = meadow, .general = {"river 1 | field 0 10 11 2 3 | hut 1: Lake"}});
    const auto supplies = [] { return std::array{Base.FreeGamer[0], Base.FreeHut[0], Base.GamerField[0]}; };
    table.drop({1, 0});
    table.confirmCard();
    table.tapSpot(1);
    // The values are hunters, huts and hunters in fields. Spot 1 is the field; moving on to spot
    // 2, the hut area, gives the hunter back and takes a hut.
    EXPECT_THAT(supplies(), ElementsAre(4, 2, 1));
    table.tapSpot(2);
    EXPECT_THAT(supplies(), ElementsAre(5, 1, 0));
    // Far from the card, so the choice is dropped and the hut returns to the supply.
    GameTable::game().Newcard->setGamer({5, 5, 0});
    EXPECT_THAT(supplies(), ElementsAre(5, 2, 0));

    table.tapSpot(0);
    table.cancel();
    table.runSeconds(0.5);
    EXPECT_THAT(supplies(), ElementsAre(5, 2, 0));
    EXPECT_THAT(engine::world().objects.findByTag(hunterTag), IsEmpty());
    EXPECT_EQ(Base.Stages, Stage::LayCard);
}

TEST(Figures, AreOfferedOnlyInEmptyAreasAndFromTheSupply) {
    GameTable table({.start = meadow, .general = {meadow, "river 1 | field 0 10 11 2 3 | hut 1: Lake"}});
    table.play({{-1, 0}, 0});
    table.drop({1, 0});
    table.confirmCard();
    EXPECT_THAT(offers(), ElementsAre(true, false, true));

    table.cancel();
    // Without a hunter the river is no longer offered, while huts have a supply of their own.
    Base.FreeGamer[1] = 0;
    table.confirmCard();
    EXPECT_THAT(offers(), ElementsAre(false, false, true));
}

// As when an online table is set up anew while its last figures are still being sent away.
TEST(Figures, OneFromThePoolForgetsWhereItWasGoing) {
    GameTable table({.start = meadow, .general = {grove, meadow}});
    Gamer& spare = Gamer::offer(FigureKind::Hunter, 1, {5, 5, 0});
    spare.Remuve();
    spare.DestroyGamer(FigureAnimation::Withdraw);

    table.play({{0, 1}, 0});
    // Gives a withdrawal left over from the figure's earlier use time to carry it off the board.
    table.runSeconds(2);
    ASSERT_EQ(GameTable::area(1, 0).gamer.count(), 1);
    EXPECT_EQ(GameTable::area(1, 0).gamer[0].get(), &spare);
    EXPECT_THAT(engine::world().objects.findByTag(hunterTag), testing::SizeIs(1));
}

} // namespace
} // namespace Tessavon
