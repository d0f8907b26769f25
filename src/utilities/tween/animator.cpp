/*
 * Starts one routine per animation, each awaiting a full pass of rotations before it decides
 * whether to repeat.
 */
#include "utilities/tween/animator.h"

#include "utilities/tween/animation_transform.h"

namespace Utilities {

// Taken by value, so the suspended routine keeps its animation alive.
engine::Routine Animator::StartAnimation(std::shared_ptr<Animation> animation) {
    do {
        co_await AnimationTransform::SetLocalRotation(*animation->transform, animation->SetValue);
    } while (animation->Loop && !animation->SetValue->empty());
}

void Animator::onEnable() {
    stopRoutines();
    for (const std::shared_ptr<Animation>& animation : Animations)
        start(StartAnimation(animation));
}

} // namespace Utilities
