#include "cards/card_sets.h"
#include "cards/card_sprite.h"

#include <benchmark/benchmark.h>

namespace Tessavon {
namespace {

/// The sets are kept once they are read, so this measures only when it is the first to ask for them.
void loadAllCardSets(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        for (const CardSetId set : allCardSets())
            benchmark::DoNotOptimize(&cardSet(set));
}
BENCHMARK(loadAllCardSets)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The mean over the base deck, at a width in pixels.
void paintOneCard(benchmark::State& state) {
    const auto cards = cardSet(CardSetId::Base).all();
    const int width = static_cast<int>(state.range(0));
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(cardSprite(*cards[next++ % cards.size()])->paint(width, width));
}
BENCHMARK(paintOneCard)->Arg(80)->Arg(200)->Arg(450)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tessavon
