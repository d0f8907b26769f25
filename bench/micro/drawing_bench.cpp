/*
 * Measures a six-player game near its end in two ways: the frame update with its draw list, and
 * the painting of one finished list into a bitmap. Both play the board up in FullBoard's
 * constructor, outside the timed loop.
 */
#include "engine/drawing/drawing.h"
#include "platform/media/software_renderer.h"
#include "support/game_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tessavon;

/// The largest game there is, one move before its end and all in view.
class FullBoard : public support::GameTable {
public:
    FullBoard()
        : GameTable({.players = 6,
                     .mode = DeckMode::BothDecks,
                     .additions = {Addition::ThirdSet, Addition::FourthSet, Addition::RandomCards}}) {
        // The fixed seed keeps the choice of moves the same from run to run, so that timings can
        // be compared.
        engine::Random random(1);
        while (Base.totalCard > 2)
            playAnyMove(random);
        viewWholeBoard();
        runSeconds(1);
    }
};

void frameAndDrawListOfAFullBoard(benchmark::State& state) {
    FullBoard board;
    state.counters["cards"] = FullBoard::game().SellectCard.count();
    state.counters["quads"] = static_cast<double>(engine::drawScreen(engine::Sharpness::Now).size());
    for ([[maybe_unused]] auto frame : state) {
        board.runFrames();
        benchmark::DoNotOptimize(engine::drawScreen());
    }
}
BENCHMARK(frameAndDrawListOfAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(1000);

void softwareRenderingOfAFullBoard(benchmark::State& state) {
    const FullBoard board;
    // The list is built once and drawn again in each pass, so the loop times the renderer without
    // the game or the list's making.
    const platform::DrawList quads = engine::drawScreen(engine::Sharpness::Now);
    platform::Bitmap screen(1920, 1080);
    platform::SoftwareRenderer renderer;
    for ([[maybe_unused]] auto frame : state)
        renderer.draw(quads, {0, 0, screen.width, screen.height}, screen);
}
BENCHMARK(softwareRenderingOfAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
