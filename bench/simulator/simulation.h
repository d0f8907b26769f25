#pragma once

#include "app/application.h"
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

    double cpuAtStart_;
    GameRecord record_;
    platform::LogRedirect exceptions_;
    Tessavon::Application application_;
    GameWatcher watcher_{record_};
    std::size_t movesAtLastProgress_ = 0;
    double lastProgress_ = 0; ///< In game time.
};

inline GameRecord play(const GameSetup& setup) {
    return Simulation(setup).playToEnd();
}

} // namespace sim
