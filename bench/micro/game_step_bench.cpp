#include "board/card.h"
#include "board/cells/free_cell.h"
#include "engine/world.h"
#include "support/game_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tessavon;

/// The real game scene with four people at the table.
support::TableSetup fourPeople() {
    using enum Addition::Index;
    return {.players = 4,
            .mode = DeckMode::BothDecks,
            .additions = {FirstSet, SecondSet, ThirdSet, FourthSet, RandomCards}};
}

/// Lays cards at random until there are `cards`, then waits for the next card to be laid.
void layCards(support::GameTable& table, std::int64_t cards) {
    engine::Random choices(1);
    while (Base.Game->SellectCard.count() < cards)
        table.playAnyMove(choices);
    table.runSeconds(1);
}

/// A fixed step of the game while nothing on the board moves: every contact lasts.
void GameStepAtRest(benchmark::State& state) {
    support::GameTable table(fourPeople());
    layCards(table, state.range(0));
    for ([[maybe_unused]] auto iteration : state)
        engine::world().runFixedStep();
}
BENCHMARK(GameStepAtRest)->ArgName("cards")->Arg(200)->Unit(benchmark::kMicrosecond);

/// A fixed step after the drawn card went to another cell where it fits, as in a computer player's
/// trials: its pieces forget what they had joined, meet the areas beside the new cell and join them.
void GameStepWithTheDrawnCardMoving(benchmark::State& state) {
    support::GameTable table(fourPeople());
    layCards(table, state.range(0));
    engine::Random choices(2);
    table.dropAnywhere(choices);
    table.runSeconds(1);
    List<Ref<FreeCell>> cells = FreeCell::all();
    std::erase_if(cells, [](const Ref<FreeCell>& cell) { return !cell->CheckComformity(); });
    Card& card = *Base.Game->Newcard;
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const FreeCell& cell = *cells[next++ % cells.size()];
        card.object().setPosition(cell.position());
        card.rot = cell.rot;
        card.resetPieces();
        card.turnTo(static_cast<int>(std::ranges::find(cell.rot, true) - cell.rot.begin()));
        engine::world().runFixedStep();
    }
}
BENCHMARK(GameStepWithTheDrawnCardMoving)->ArgName("cards")->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
