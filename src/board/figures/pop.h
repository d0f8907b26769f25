#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// The changing size of a figure or of a floating score, and the time it has left on the board.
struct Pop {
    static constexpr float briskly = 3;
    static constexpr float gently = 0.75F;

    float sizeX = 1;          ///< The scale that it moves to.
    float sizeTime = briskly; ///< Scale per second. Leaving takes as long as a change by 1.
    bool destroygamer = false;
    float timedestroygamer = 0;

    bool leaving() const { return destroygamer; }
    void resize(float scale, float speed);
    void leave(float scale, float speed);
    /// Swells, settles back a little, and leaves.
    void popAndLeave();

    /// Takes the scale of `object` one frame further.
    void Sizes(Object& object);
    /// Counts one frame towards leaving and tells whether it is time. The tutorial can hold the count.
    bool timeIsUp();
};

} // namespace Tessavon
