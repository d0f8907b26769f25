/*
 * Damages cells, side markers, pieces and joined areas of a laid table by hand, then lets a direct
 * call of a check or the next step of play come upon the damage. GameTable::repairs gives the
 * reports made on the way, and they are compared by their text, so the wording of those messages
 * is part of what the tests hold fixed.
 */
#include "support/game_table.h"

#include <gmock/gmock.h>

// Each test breaks the board in a way that no sound game does, and watches the repair.

namespace Tessavon {
namespace {

using support::GameTable;
using testing::ElementsAre;

// The numbers are sides of the card: 0 faces the cell at y + 1, 1 the one at x + 1, 2 the one at y
// - 1 and 3 the one at x - 1.
const std::string meadow = "field 0 1 2 3";

Game& game() {
    return GameTable::game();
}

TEST(SelfCheck, RepairsTheFreeCells) {
    GameTable table({.start = meadow, .general = {"forest 0 | field 1 2 3", meadow}});
    table.play({{1, 0}, Card::noFigure, 3});
    // One cell now lies on the start card and (0, 1) has a second copy; the lines below remove a
    // cell and blank two markers that touch cards.
    FreeCell::take({0, 0, 0});
    FreeCell::take({0, 1, 0});
    FreeCell::find({-1, 0, 0})->Remuve();
    FreeCell::find({0, -1, 0})->trig[0]->trig = AreaKind::None;
    FreeCell::find({2, 0, 0})->trig[3]->trig = AreaKind::None;
    // Without its paths the forest of card 1 makes the repair at (2, 0) report "not fixed", unlike
    // the one at (0, -1). The side is still Forest once the check is through.
    GameTable::area(1, 0).polOriginal->keepPaths(0);
    GameTable::area(1, 1).object().setActive(false);

    game().CheckActiv("here");
    game().CheckFreeCell();
    EXPECT_THAT(GameTable::repairs(),
                testing::UnorderedElementsAre("No activ (1.00, 0.00, 0.00) / Field / here",
                                              "FreeCell(0,0) on Card ", "FreeCell(0,1) 2 copies",
                                              "No FreeCell (-1.00, 0.00, 0.00)", "FreeCell(0,-1) trig==0!",
                                              "FreeCell(0,-1)/ trig==0 fixed", "FreeCell(2,0) trig==0!",
                                              "FreeCell(2,0)/ trig==0 not fixed"));
    // Two cards side by side have six free neighbours: one at each end, two above and two below.
    EXPECT_EQ(FreeCell::all().count(), 6);
    EXPECT_EQ(FreeCell::find({2, 0, 0})->trig[3]->trig, AreaKind::Forest);
    EXPECT_EQ(FreeCell::find({-1, 0, 0})->trig[1]->trig, AreaKind::Field);
}

TEST(SelfCheck, RecomputesTheSideMarkersFromTheCards) {
    const GameTable table({.start = "forest 0 | field 1 2 3", .general = {meadow}});
    FreeCell& cell = *FreeCell::find({0, 1, 0});
    // The reference above was taken before this copy was made, so the cell read after the repair
    // is the first of the two.
    FreeCell::take({0, 1, 0});
    for (const Ref<Trigger>& marker : cell.trig)
        marker->trig = AreaKind::River;

    game().recomputeSideMarkers();
    // The cell touches only the start below it, so side 2 shows the start's forest from its side
    // 0, and the sides without a neighbour go back to None.
    EXPECT_THAT(cell.sides(), ElementsAre(AreaKind::None, AreaKind::None, AreaKind::Forest, AreaKind::None));
    EXPECT_THAT(GameTable::repairs(), ElementsAre("FreeCell(0,1) 2 copies"));
}

TEST(SelfCheck, AProvisionalCellLeftOverIsEstablishedByTheNextTurn) {
    GameTable table({.start = meadow, .general = {meadow, meadow}});
    // A tap on a provisional cell puts no card on the board. A turn played elsewhere, at (1, 0),
    // is enough to make the cell usable.
    FreeCell::find({0, 1, 0})->SetNowGreate(true);
    table.tapBoard({0, 1});
    EXPECT_FALSE(game().Newcard);
    table.play({{1, 0}});
    table.tapBoard({0, 1});
    EXPECT_TRUE(game().Newcard);
}

TEST(SelfCheck, ShowsPiecesAgainThatWereLeftHidden) {
    GameTable table({.start = meadow, .general = {"forest 0 | field 1 2 3"}});
    table.drop({1, 0});
    Colliders& forest = *game().Newcard->ConstantCollider[0];
    forest.object().setActive(false);
    // Both faults are on a piece of the card still being placed, so a single turn of that card has
    // to report the two of them.
    forest.collisiones.push_back(GameTable::area(0, 0));

    game().Newcard->Rot();
    EXPECT_TRUE(forest.object().active());
    EXPECT_THAT(GameTable::repairs(), ElementsAre("No activ Forest", "Error Collisiones != null"));
}

TEST(SelfCheck, PlacesAPieceThatWasLeftUnplaced) {
    GameTable table({.start = "forest 0 | field 1 2 3", .general = {meadow, meadow}});
    // The forest faces (0, 1) and the next card goes to (0, -1), so the repair does not depend on
    // the new card touching the piece.
    GameTable::area(0, 0).selectioncollider = false;
    table.play({{0, -1}});
    EXPECT_TRUE(GameTable::area(0, 0).selectioncollider);
    EXPECT_THAT(GameTable::repairs(), ElementsAre("Reset Fix Forest / (0.00, 0.00, 0.00)"));
}

class MissedJoin : public testing::Test {
protected:
    /// Two forests touch and are still apart.
    MissedJoin() {
        Colliders& first = GameTable::area(0, 0);
        // On the inert layer the start's forest is not found by the card laid beside it, so no
        // join is made. The proper layer is put back afterwards, which leaves the missed join as
        // the only damage.
        first.object().setLayer(Layer::inert);
        table.play({{1, 0}});
        first.object().setLayer(layerOf(AreaKind::Forest));
    }

    // A joined area is listed once with the parts of both cards, so a made join gives one entry of
    // 2 where two separate forests would give 1 and 1.
    static std::vector<int> forestSizes() {
        std::vector<int> sizes;
        for (const Ref<Card>& card : game().SellectCard)
            for (const Ref<Colliders>& area : card->areas())
                if (area->typecollider == AreaKind::Forest) sizes.push_back(area->CheckPol());
        return sizes;
    }

    GameTable table{
        {.start = "forest 1 | field 0 2 3", .general = {"forest 3 | field 0 1 2", meadow, meadow}}};
};

TEST_F(MissedJoin, IsMadeWhenTheNextCardIsChecked) {
    for (const Ref<Card>& card : game().SellectCard)
        card->showAllPaths();
    // The new card touches the start only with field, so the check has to look beyond the new
    // card's own contacts to find the forests.
    table.play({{0, 1}});
    EXPECT_THAT(forestSizes(), ElementsAre(2));
    EXPECT_THAT(GameTable::repairs(), ElementsAre(testing::StartsWith("No touch Forest / ")));
}

TEST_F(MissedJoin, IsFoundByASearchOfTheBoard) {
    game().joinTouchingAreas();
    EXPECT_THAT(forestSizes(), ElementsAre(2));
    EXPECT_THAT(GameTable::repairs(),
                ElementsAre("NoContact Card0(Clone) and CardStart(Clone) / (1.00, 0.00, 0.00) / Forest"));
}

} // namespace
} // namespace Tessavon
