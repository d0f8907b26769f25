#pragma once

#include "app/application.h"
#include "engine/random.h"
#include "platform/log.h"
#include "simulator/game_watcher.h"

#include <stdexcept>

namespace sim {

/// A game that stopped short of its results. The text names the seed and the first fault.
class GameStuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One game between computer players in the real "Game" scene, without a window and on a virtual clock.
/// It has the process's one world, writes to the data folder that is set, and takes over the debug log.
class Simulation {
public:
    /// The scene is loaded by the first frame.
    explicit Simulation(const GameSetup& setup);

    /// Throws `GameStuck` when no card has been laid for far too long.
    void runFrame();
    bool finished() const;
    /// Runs frames until the results are reached.
    GameRecord playToEnd();

private:
    void checkProgress();
    /// Decides at the start of each turn, and of the final scoring, whether to pause in it.
    void maybeInterrupt();
    /// Pauses as the program does when it goes to the background or its window closes.
    void interrupt();
    /// Starts the program afresh on the same files, and continues the saved game from the menu.
    void continueFromFiles();

    double cpuAtStart_;
    GameRecord record_;
    platform::LogRedirect exceptions_;
    Tessavon::Application application_;
    GameWatcher watcher_{record_};
    engine::Random interruptions_; ///< Apart from the game's own, so that a set-up plays as before.
    std::optional<int> framesToPause_;
    std::optional<std::size_t> turnDecided_; ///< The number of moves when the last decision was taken.
    bool finalScoringDecided_ = false;
    std::size_t movesAtLastProgress_ = 0;
    double lastProgress_ = 0; ///< In game time.
};

inline GameRecord play(const GameSetup& setup) {
    return Simulation(setup).playToEnd();
}

} // namespace sim
