#pragma once

#include "engine/ui/text.h"
#include "flow/collaborators.h"

namespace Tessavon {

/// The opacity one frame later, rising for a `direction` of 1 and falling for -1. A fade takes a second.
float faded(float alpha, float direction);

/// Fades the text on its object in while a person may take a figure back.
class AnimShamanStages final : public Component {
    void onFrame() override;

    float alpha = 0;
};

/// Fades a hint in when it first appears, and out on request; a group on its object fades with it.
class AnimSelectPlayer final : public Component, public FadingHint {
public:
    Ref<engine::ui::Graphic> text, image; ///< Either may be absent.
    /// Cleared, the hint is switched off as soon as it has faded out.
    bool active = true;

    void SetAlpha_1() { direction = 1; }
    void SetAlpha_0() override { direction = -1; }

private:
    void onFrame() override;

    float alpha = 0;
    float direction = 1;
};

} // namespace Tessavon
