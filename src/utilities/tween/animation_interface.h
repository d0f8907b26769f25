#pragma once

#include "engine/ui/element.h"
#include "utilities/tween/set_value.h"

// Tweens of the interface. Each builds a routine and reads nothing until that is started; the caller stops
// it before destroying the target.

namespace Utilities::AnimationCanvasGroup {

/// The opacity of a panel with its children.
engine::Routine SetAlpha(engine::ui::Group& target, Sequence<float> sequence);

} // namespace Utilities::AnimationCanvasGroup

namespace Utilities::AnimationRectTransform {

/// The element's shift from its anchors.
engine::Routine SetAnchoredPosition(engine::ui::Element& target, Sequence<engine::Vec2> sequence);

} // namespace Utilities::AnimationRectTransform
