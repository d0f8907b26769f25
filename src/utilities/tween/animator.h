#pragma once

#include "engine/object.h"
#include "utilities/tween/set_value.h"

namespace Utilities {

/// Turns one object through a sequence of local rotations, given as Euler angles.
struct Animation {
    engine::Ref<engine::Object> transform;
    /// Read whenever a pass has ended.
    bool Loop = false;
    Steps<engine::Vec3> SetValue = makeSteps<engine::Vec3>({});
};

/// Plays its animations side by side while it is enabled, each from its first step on every enabling.
class Animator final : public engine::Component {
public:
    explicit Animator(std::vector<std::shared_ptr<Animation>> animations = {})
        : Animations(std::move(animations)) {}

    /// An animation without steps ends at once, even if it loops.
    static engine::Routine StartAnimation(std::shared_ptr<Animation> animation);

    std::vector<std::shared_ptr<Animation>> Animations;

private:
    void onEnable() override;
    void onDisable() override { stopRoutines(); }
};

} // namespace Utilities
