#pragma once

#include "board/areas/colliders.h"

namespace Tessavon {

/// The arrow over a figure that a Shaman lets its owner take back.
class RemuveGamers final : public Component {
public:
    /// For a figure of the seat to move.
    static RemuveGamers& create(Gamer& figure, Colliders& area);

    Ref<Gamer> gamer;
    Ref<Colliders> TouchCollider; ///< The area that the figure stands in.
    Ref<Object> Icon;
    bool click = false; ///< It is the chosen one.

    Vec3 position() const { return object().position(); }
    /// Removes the marker and leaves its figure where it is.
    void dismiss();

private:
    void onFrame() override;
};

} // namespace Tessavon
