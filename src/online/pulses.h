#pragma once

namespace Tessavon {

/// Two short vibrations, 0.6 seconds apart, that call the player to the device.
class Pulses {
public:
    void restart();
    /// One frame. It does nothing while vibration is switched off.
    void update();

private:
    enum class Phase { First = 0, Rest = 1, Second = 2, Idle = 3 };

    Phase vibration = Phase::Idle;
    float timeVibration = 0; ///< Real seconds in this phase.
};

} // namespace Tessavon
