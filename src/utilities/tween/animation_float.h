#pragma once

#include <functional>

namespace Utilities::AnimationFloat {

/// `nowValue` after this frame's movement into the band from `setValueMin` to `setValueMax`: up by `speedMin`
/// or down by `speedMax` in a second, stopping exactly at the band's edge.
[[nodiscard]] float AddValue(float nowValue, float setValueMin, float setValueMax, float speedMin,
                             float speedMax);
/// The same toward a single value.
[[nodiscard]] float AddValue(float nowValue, float setValue, float speed);

/// Either form, also storing the result: `AddValue(std::ref(value), 1, 2)`.
template <class... Rest>
float AddValue(std::reference_wrapper<float> nowValue, Rest... rest) {
    return nowValue.get() = AddValue(nowValue.get(), rest...);
}

} // namespace Utilities::AnimationFloat
