/*
 * Moves a stored opacity by the frame time towards 0 or 1 and paints the graphics white at that
 * opacity.
 */
#include "hud/fading.h"

#include "board/turn.h"
#include "engine/world.h"
#include "state/base.h"

namespace Tessavon {

float faded(float alpha, float direction) {
    return std::clamp(alpha + direction * engine::frameTime(), 0.0F, 1.0F);
}

void AnimShamanStages::onFrame() {
    alpha = faded(alpha, Base.Stages == Stage::TakeBack && !computerToMove() ? 1 : -1);
    object().get<engine::ui::Text>().color = Color::white().withAlpha(alpha);
}

void AnimSelectPlayer::onFrame() {
    alpha = faded(alpha, direction);
    for (const auto& graphic : {text, image})
        if (graphic) graphic->color = Color::white().withAlpha(alpha);
    if (auto* group = object().find<engine::ui::Group>()) group->opacity = alpha;
    if (active || alpha > 0) return;
    // Raised again so that the hint, once switched back on, is not switched off at once.
    active = true;
    object().setActive(false);
}

} // namespace Tessavon
