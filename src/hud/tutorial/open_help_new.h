#pragma once

#include "engine/vocabulary.h"

namespace Tessavon {

/// Fades a window of the tutorial, by the group or else the sprite on its object. The window fades in
/// whenever it is switched on, and switches itself off once it has faded out.
class OpenHelpNew final : public Component {
public:
    float alpha = 1; ///< The opacity that it fades to.

private:
    void onEnable() override;
    void onFrame() override;
};

} // namespace Tessavon
