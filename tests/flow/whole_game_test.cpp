/*
 * Plays whole games with random choices from fixed seeds and checks what must hold at the end of
 * them. playGame returns copies of the moves, points and free hunters, so games from tables that
 * no longer exist can be compared with one another.
 */
#include "support/game_table.h"

#include <gmock/gmock.h>

#include <set>

namespace Tessavon {
namespace {

using support::GameTable;
using testing::IsEmpty;

struct Outcome {
    List<SetCard> moves;
    PerSeat<Array<int, areaKindCount>> points;
    PerSeat<int> hunters;

    bool operator==(const Outcome&) const = default;
};

Outcome playGame(const support::TableSetup& setup, support::DriverOptions options) {
    GameTable table(setup, options);
    engine::Random choices(options.seed);
    table.playToResults(choices);
    EXPECT_THAT(GameTable::repairs(), IsEmpty());
    return {GameTable::game().setCards, Base.partScore, Base.FreeGamer};
}

TEST(WholeGame, EndsAlikeAtEveryFrameRateWithMouseOrTouch) {
    const support::TableSetup setup{.players = 3, .mode = DeckMode::SecondDeck};
    const Outcome usual = playGame(setup, {.framesPerSecond = 60});
    // Base outlives the table and still has the scores of the usual game, so this must be read
    // before the next game is played.
    EXPECT_GT(Base.Score[0] + Base.Score[1] + Base.Score[2], 0);
    EXPECT_TRUE(playGame(setup, {.framesPerSecond = 15, .touch = true}) == usual);
    EXPECT_TRUE(playGame(setup, {.framesPerSecond = 240}) == usual);
}

TEST(WholeGame, KeepsEveryCardPartAndFigureInExactlyOneArea) {
    using enum Addition::Index;
    GameTable table({.players = 6,
                     .mode = DeckMode::BothDecks,
                     .additions = {FirstSet, SecondSet, ThirdSet, FourthSet, RandomCards},
                     .options = {RuleOption::LimitedTable, RuleOption::MarkDeadCells}},
                    {.framesPerSecond = 15});
    engine::Random choices(2);
    table.playToResults(choices);

    int partsLaid = 0;
    int partsInAreas = 0;
    // Duplicates are kept on purpose: a figure listed in two areas would make this larger than the
    // set built from it below.
    std::multiset<const Gamer*> figures;
    for (const Ref<Card>& card : GameTable::game().SellectCard) {
        partsLaid += card->ConstantCollider.count();
        for (const Ref<Colliders>& area : card->areas()) {
            partsInAreas += area->CheckPol();
            for (const Ref<Gamer>& figure : area->gamer)
                figures.insert(figure.get());
        }
    }
    // Moves without a figure have a negative number. Figures from areas that have already scored
    // count too, so those areas have to keep them in their lists.
    const auto figuresSet = std::ranges::count_if(GameTable::game().setCards,
                                                  [](const SetCard& move) { return move.gamerNomber >= 0; });
    // An area joined across cards must be listed by one card only, or its parts would be added
    // more than once and exceed the parts laid.
    EXPECT_EQ(partsInAreas, partsLaid);
    EXPECT_EQ(std::ssize(figures), figuresSet);
    EXPECT_EQ(std::ssize(std::set(figures.begin(), figures.end())), figuresSet);
    EXPECT_THAT(GameTable::repairs(), IsEmpty());
}

} // namespace
} // namespace Tessavon
