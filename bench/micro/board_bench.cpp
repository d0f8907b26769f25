#include "engine/drawing/drawing.h"
#include "support/game_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tessavon;

/// One frame's update and draw list, at 60 frames a second, with the whole board in view. The arguments
/// are the number of cards laid, and whether the player is choosing a figure instead of a cell.
void BoardFrame(benchmark::State& state) {
    using enum Addition::Index;
    support::GameTable table({.players = 4,
                              .mode = DeckMode::BothDecks,
                              .additions = {FirstSet, SecondSet, ThirdSet, FourthSet, RandomCards},
                              .options = {RuleOption::MarkDeadCells}});
    engine::Random choices(1);
    while (Base.Game->SellectCard.count() < state.range(0))
        table.playAnyMove(choices);
    if (state.range(1) != 0) {
        table.dropAnywhere(choices);
        table.confirmCard();
    }
    table.runSeconds(1);
    table.viewWholeBoard();
    engine::drawScreen(engine::Sharpness::Now);

    for ([[maybe_unused]] auto iteration : state) {
        table.runFrames();
        benchmark::DoNotOptimize(engine::drawScreen());
    }
}
BENCHMARK(BoardFrame)
    ->ArgNames({"cards", "figure"})
    ->ArgsProduct({{50, 100, 200}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

} // namespace
