#pragma once

#include <cstdint>
#include <vector>

namespace sim {

/// What decides a simulated game: the same set-up gives the same moves, at any frame rate.
struct GameSetup {
    std::uint64_t seed = 1;
    std::vector<int> levels{2, 2}; ///< One for each of two to six seats.
    int mode = 0;                  ///< The deck mode, 0 to 2.
    std::vector<int> additions;    ///< The indices of those that are on.
    std::vector<int> options;
    double fps = 60;
    /// The chance, for each turn and for the final scoring, that the game is paused at a random frame.
    double interrupt = 0;

    /// Draws seats, levels, mode, additions and options from the seed.
    void mix();
    /// Makes it the set-up of the next game, as the set-up screen would, and stores it in the data folder.
    void apply() const;
};

inline constexpr int modeCount = 3;
inline constexpr int additionCount = 5;
inline constexpr int optionCount = 2;

} // namespace sim
