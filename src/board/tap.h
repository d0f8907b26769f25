#pragma once

#include "engine/vocabulary.h"

#include <optional>

namespace Tessavon {

/// Recognises taps on a square of the board: a press and a release inside it, with no pause and no
/// movement of the camera between them.
class Tap {
public:
    /// To be called once a frame. Gives the point of the board at which a tap ended in this frame.
    std::optional<Vec3> within(Vec2 centre, float reach);
    std::optional<Vec3> anywhere();
    /// Forgets a press that has not been released.
    void cancel() { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace Tessavon
