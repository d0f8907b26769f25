#pragma once

#include "utilities/singleton.h"

namespace Utilities {

/// The axes that move.
enum class ShakeMode { OnlyX = 0, OnlyY = 1, OnlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };

/// Shakes its own object by random offsets that fade out.
class CameraShake final : public SingletonOne<CameraShake> {
public:
    /// `power` is the largest offset, in local units. A shake that interrupts another keeps its rest
    /// position.
    void Shake(float duration, float power, ShakeMode mode = ShakeMode::XYZ);

private:
    void StartShake();
    engine::Routine shaking();
    engine::Vec3 pointInUnitSphere();

    float elapsed = 0;
    float i_Duration = 0;
    float i_Power = 0;
    /// Exactly 1 while no shake is running.
    float percentComplete = 1;
    ShakeMode i_Mode = ShakeMode::XYZ;
    engine::Vec3 originalPos{0};
    /// A source of its own, because the world's decides games and must not depend on the frame rate.
    engine::Random random_{serial()};
};

} // namespace Utilities
