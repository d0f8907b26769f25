#include "localization/localization_manager.h"
#include "localization/localization_sync.h"
#include "platform/log.h"
#include "support/temporary_data_folder.h"

#include <benchmark/benchmark.h>

namespace Tessavon {
namespace {

/// From a new world to the first text, with the cache (1) or by parsing the sheets and writing it (0).
void firstText(benchmark::State& state) {
    const support::TemporaryDataFolder data;
    const platform::LogRedirect silence([](platform::LogLevel, std::string_view) {});
    for ([[maybe_unused]] const auto iteration : state) {
        engine::World world(1);
        if (state.range(0) == 1) world.objects.create("Sync").add<LocalizationSync>();
        benchmark::DoNotOptimize(LocalizationManager::Localize("Common.Back"));
    }
}

BENCHMARK(firstText)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tessavon
