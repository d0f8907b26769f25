/*
 * Vibrates in each frame that begins within the first 0.05 seconds of First and Second. Phases
 * last about 0.3 seconds, so the second pulse starts after First and Rest; then Idle holds until
 * restart.
 */
#include "online/pulses.h"

#include "engine/screen.h"
#include "engine/world.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

constexpr float pulseSeconds = 0.05F;
constexpr float phaseSeconds = 0.3F;

} // namespace

void Pulses::restart() {
    vibration = Phase::First;
    timeVibration = 0;
}

void Pulses::update() {
    if (!Settings.Vibration || vibration == Phase::Idle) return;
    if (vibration != Phase::Rest && timeVibration < pulseSeconds) engine::device().vibrate();
    timeVibration += engine::world().clock.realFrameTime();
    if (timeVibration < phaseSeconds) return;
    vibration = static_cast<Phase>(static_cast<int>(vibration) + 1);
    timeVibration = 0;
}

} // namespace Tessavon
