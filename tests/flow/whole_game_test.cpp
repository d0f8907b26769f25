#include "scenes/game_scene.h"
#include "state/settings.h"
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

    static Outcome now() { return {GameTable::game().setCards, Base.partScore, Base.FreeGamer}; }
    bool operator==(const Outcome&) const = default;
};

Outcome playGame(const support::TableSetup& setup, support::DriverOptions options) {
    GameTable table(setup, options);
    engine::Random choices(options.seed);
    table.playToResults(choices);
    EXPECT_THAT(GameTable::repairs(), IsEmpty());
    return Outcome::now();
}

TEST(WholeGame, EndsAlikeAtEveryFrameRateWithMouseOrTouch) {
    const support::TableSetup setup{.players = 3, .mode = DeckMode::SecondDeck};
    const Outcome usual = playGame(setup, {.framesPerSecond = 60});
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
    std::multiset<const Gamer*> figures;
    for (const Ref<Card>& card : GameTable::game().SellectCard) {
        partsLaid += card->ConstantCollider.count();
        for (const Ref<Colliders>& area : card->areas()) {
            partsInAreas += area->CheckPol();
            for (const Ref<Gamer>& figure : area->gamer)
                figures.insert(figure.get());
        }
    }
    const auto figuresSet = std::ranges::count_if(GameTable::game().setCards,
                                                  [](const SetCard& move) { return move.gamerNomber >= 0; });
    EXPECT_EQ(partsInAreas, partsLaid);
    EXPECT_EQ(std::ssize(figures), figuresSet);
    EXPECT_EQ(std::ssize(std::set(figures.begin(), figures.end())), figuresSet);
    EXPECT_THAT(GameTable::repairs(), IsEmpty());
}

/// A room for two on the second deck.
struct Room final : OnlineRoom {
    std::string roomName() const override { return "2001"; }
    int playerCount() const override { return 2; }
    int maxPlayers() const override { return 2; }
    void stopFollowingScenes() override {}
};

TEST(WholeGame, IsReplayedFromItsMovesOverWhateverWasBegunOnThisDevice) {
    const Outcome played = playGame({.mode = DeckMode::SecondDeck}, {.seed = 3, .framesPerSecond = 15});
    ASSERT_TRUE(std::ranges::any_of(played.moves,
                                    [](const SetCard& move) { return move.typeBonus == SetCard::takeBack; }));

    GameTable table({}, {.seed = 4});
    engine::world().scenes.define("Game", [] {
        Game& game = buildGameTable();
        game.room = game.object().add<Room>();
    });
    Base.online = true;
    table.open("Game");
    Base.playerThis[0] = true;
    Base.countCard = 0;
    table.awaitTurn();
    const List<Ref<FreeCell>> cells = FreeCell::all();
    table.tapBoard((*std::ranges::find_if(cells, &FreeCell::comformity))->position());
    ASSERT_TRUE(GameTable::game().Newcard);

    GameTable::game().setCards = played.moves;
    Base.countCard = played.moves.count();
    table.runUntil([] { return !Settings.Sound; });
    table.runUntil(GameTable::over, 600);
    EXPECT_TRUE(Outcome::now() == played);
    EXPECT_TRUE(Settings.Sound);
    EXPECT_THAT(GameTable::repairs(), IsEmpty());
}

} // namespace
} // namespace Tessavon
