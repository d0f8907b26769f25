#include "simulator/simulation.h"

#include "board/turn.h"
#include "engine/world.h"
#include "state/process_state.h"
#include "state/save.h"
#include "state/setting_player.h"
#include "state/settings.h"

#include <fmt/core.h>

#include <ctime>

namespace sim {
namespace {

using namespace Tessavon;

/// Seconds of game time; the longest final scoring takes a third of it.
constexpr double patience = 600;
/// A pause comes within so many seconds of the start of its turn, which most turns outlast.
constexpr double pauseWindow = 2;
/// How long a pause lasts, in frames, at most.
constexpr int longestPause = 30;

double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

Simulation::Simulation(const GameSetup& setup)
    : cpuAtStart_(cpuSeconds()), exceptions_([this](platform::LogLevel level, std::string_view text) {
          if (level == platform::LogLevel::Exception) record_.faults.emplace_back(text);
      }),
      application_(setup.seed), interruptions_(~setup.seed ^ 0x9e3779b97f4a7c15ULL) {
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
    maybeInterrupt();
    checkProgress();
}

void Simulation::maybeInterrupt() {
    const double chance = record_.setup.interrupt;
    if (chance <= 0 || !Base.Game || Base.Stages == Stage::Results) return;
    const bool finalScoring = deckUsedUp();
    const bool newTurn = !finalScoring && turnDecided_ != record_.moves.size();
    if (newTurn || (finalScoring && !std::exchange(finalScoringDecided_, true))) {
        turnDecided_ = record_.moves.size();
        if (!framesToPause_ && interruptions_.between(0, 1) < chance)
            framesToPause_ = interruptions_.range(0, static_cast<int>(pauseWindow * record_.setup.fps));
    }
    if (framesToPause_ && (*framesToPause_)-- == 0) {
        framesToPause_.reset();
        interrupt();
    }
}

void Simulation::interrupt() {
    engine::World& world = engine::world();
    world.setBackground(true);
    watcher_.look();
    // Only a game that counts is saved; the others can only go on.
    if (interruptions_.range(0, 2) == 0 && Base.Stages != Stage::Results && Save::hasSavedGame()) {
        ++record_.continued;
        return continueFromFiles();
    }
    const int frames = interruptions_.range(1, longestPause + 1);
    for (int frame = 0; frame < frames && !finished(); ++frame) {
        application_.runFrame(1 / record_.setup.fps);
        watcher_.look();
    }
    world.setBackground(false);
    ++record_.resumed;
}

void Simulation::continueFromFiles() {
    // The diagnostic log is a file too, which the new start would go on writing.
    std::string logs = std::move(Base.logs);
    resetProcessState();
    Base.logs = std::move(logs);
    Settings.FirstStart = false;
    engine::World& world = engine::world();
    world.scenes.load("Menu");
    application_.runFrame(1 / record_.setup.fps);
    world.setBackground(false);
    // As the continue button of the menu does.
    Base.LoadGame = true;
    Base.PauseGame = false;
    SettingPlayer.LoadPlayer();
    world.scenes.load("Game");
    application_.runFrame(1 / record_.setup.fps);
    watcher_.look();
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
