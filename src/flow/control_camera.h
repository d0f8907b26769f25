#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// Sits on the main camera. It lets the player pan and zoom around the placed cards, tells the board of
/// that in `Base.EditCamera`, and glides to each area that is scored and back.
class ControlCamera final : public Component {
public:
    /// Glides to a view of that box.
    void LookClossed(float Xmax, float Ymax, float Xmin, float Ymin);
    /// Turns a running glide back to the player's own view.
    void ResetLookClossed();
};

} // namespace Tessavon
