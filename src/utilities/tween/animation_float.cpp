/*
 * Moves a number toward a band by one frame's share of a speed; the single-value form passes a
 * band of no width.
 */
#include "utilities/tween/animation_float.h"

#include "engine/world.h"

namespace Utilities::AnimationFloat {

float AddValue(float nowValue, float setValueMin, float setValueMax, float speedMin, float speedMax) {
    const float seconds = engine::frameTime();
    // From 5 with a maximum of 3, a speed of 4 and a frame of 0.25 seconds give 4.
    if (nowValue > setValueMax) nowValue = engine::moveTowards(nowValue, setValueMax, seconds * speedMax);
    if (nowValue < setValueMin) nowValue = engine::moveTowards(nowValue, setValueMin, seconds * speedMin);
    return nowValue;
}

float AddValue(float nowValue, float setValue, float speed) {
    return AddValue(nowValue, setValue, setValue, speed, speed);
}

} // namespace Utilities::AnimationFloat
