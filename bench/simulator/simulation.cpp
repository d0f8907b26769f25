#include "simulator/simulation.h"

#include <fmt/core.h>

#include <ctime>

namespace sim {
namespace {

using namespace Tessavon;

/// Seconds of game time; the longest final scoring takes a third of it.
constexpr double patience = 600;

double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

Simulation::Simulation(const GameSetup& setup)
    : cpuAtStart_(cpuSeconds()), exceptions_([this](platform::LogLevel level, std::string_view text) {
          if (level == platform::LogLevel::Exception) record_.faults.emplace_back(text);
      }),
      application_(setup.seed) {
    record_.setup = setup;
    setup.apply();
    engine::world().scenes.load("Game");
}

void Simulation::runFrame() {
    const bool searching = Base.Stages == Stage::LayCard || Base.Stages == Stage::HandOver;
    const double cpuBefore = searching ? cpuSeconds() : 0;
    application_.runFrame(1 / record_.setup.fps);
    if (searching)
        record_.longestSearchFrame = std::max(record_.longestSearchFrame, cpuSeconds() - cpuBefore);
    watcher_.look();
    checkProgress();
}

bool Simulation::finished() const {
    return Base.Game && Base.Stages == Stage::Results;
}

GameRecord Simulation::playToEnd() {
    while (!finished())
        runFrame();
    watcher_.finish();
    record_.cpuSeconds = cpuSeconds() - cpuAtStart_;
    return record_;
}

void Simulation::checkProgress() {
    const double now = engine::world().clock.time();
    const std::size_t moves = record_.moves.size();
    if (std::exchange(movesAtLastProgress_, moves) != moves) lastProgress_ = now;
    if (now - lastProgress_ < patience) return;
    throw GameStuck(fmt::format("Game {} is stuck in stage {} after {} moves. First fault: {}",
                                record_.setup.seed, static_cast<int>(Base.Stages), moves,
                                record_.faults.empty() ? "none" : record_.faults.front()));
}

} // namespace sim
