#pragma once

#include "support/game_driver.h"

#include <random>

namespace support {

/// A player who does anything at all, as fast as the game lets them: taps on controls and elsewhere,
/// drags, back keys, the wheel, typing, resizes, pauses, waits, and now and then a crash and a new start.
class Monkey {
public:
    Monkey(GameDriver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void act();
    /// Fails the test when nothing can be pressed for a long while.
    void expectAWayOn();

private:
    std::size_t pick(std::size_t count);
    engine::Vec2 anywhere();
    void tapControl();
    void pause();

    GameDriver& driver_;
    std::mt19937_64 random_;
};

/// The controls that a tap in their middle would reach.
std::vector<engine::ui::Element*> reachableControls();

} // namespace support
