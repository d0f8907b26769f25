/*
 * Moves the opacity of the group or sprite towards `alpha` frame by frame, so that other code only
 * has to set `alpha`.
 */
#include "hud/tutorial/open_help_new.h"

#include "engine/sprite_renderer.h"
#include "engine/ui/element.h"
#include "widgets/fade_step.h"

namespace Tessavon {
namespace {

constexpr float slowestFade = 2;

} // namespace

void OpenHelpNew::onEnable() {
    if (auto* group = object().find<engine::ui::Group>())
        group->opacity = 0;
    else
        object().get<engine::SpriteRenderer>().color.a = alpha;
    alpha = 1;
}

void OpenHelpNew::onFrame() {
    auto* group = object().find<engine::ui::Group>();
    float& opacity = group ? group->opacity : object().get<engine::SpriteRenderer>().color.a;
    opacity = fadeStep(opacity, alpha, slowestFade);
    if (group) group->takesPointer = alpha > 0;
    // Both must be 0: a group that has just been switched on also starts at 0, but with a target
    // of 1.
    if (opacity == 0 && alpha == 0) object().setActive(false);
}

} // namespace Tessavon
