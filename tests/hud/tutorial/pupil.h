#pragma once

#include "support/game_driver.h"

namespace Tessavon {

/// Someone who plays the tutorial and knows only what the screen shows.
class Pupil : public support::GameDriver {
public:
    /// Returns at the first message.
    explicit Pupil(support::DriverOptions options = {});

    /// The name of the present step's message.
    static std::string message();
    /// Taps where the hand points or, without one, a message that asks for it; else waits a frame.
    void follow();
    /// Follows until the tutorial is at `step`, or over.
    void reach(int step);
    /// Lets the windows fade and the buttons slide, though not into the next step.
    void settle();
    /// Lays every card where it first fits, until the results are shown.
    void playOn();
};

/// Expects that nothing is cut off and that no window of the help overlaps another part of the interface.
/// With SCREENSHOTS set to a folder, a picture is left there.
void expectTidyScreen(const std::string& title);

} // namespace Tessavon
