#include "engine/geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

Pose::Pose(Vec2 position, float degrees) : position_(position) {
    if (degrees == 0) return;
    const float quarters = std::fmod(degrees, 360.0F) / 90;
    if (quarters == std::floor(quarters)) {
        constexpr std::array<float, 4> cosines{1, 0, -1, 0};
        const int quarter = static_cast<int>(quarters) + 4;
        cos_ = cosines[quarter % 4];
        sin_ = cosines[(quarter + 3) % 4];
    } else {
        cos_ = std::cos(quarters * std::numbers::pi_v<float> / 2);
        sin_ = std::sin(quarters * std::numbers::pi_v<float> / 2);
    }
}

} // namespace engine
