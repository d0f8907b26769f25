/*
 * Builds routines that tween a group's opacity or an element's position. Both go through `Member`,
 * which reaches the field by a member pointer, so `tween::run` can drive a float and a vector with
 * the same code.
 */
#include "utilities/tween/animation_interface.h"

#include "utilities/tween/tween_run.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Utilities {

using engine::ui::Element;
using engine::ui::Group;

namespace {

/// A number or a vector that is a plain member of a component.
template <class Owner, class T>
struct Member {
    engine::Ref<Owner> owner;
    T Owner::*member;

    T read() const { return (*owner).*member; }
    // A float gives the absolute difference and a vector the straight-line length, so a shift by
    // (3, 4) at speed 5 takes one second.
    float distance(T target) const { return glm::distance(read(), target); }
    void write(T start, T target, float fraction) const {
        (*owner).*member = glm::mix(start, target, fraction);
    }
};

} // namespace

engine::Routine AnimationCanvasGroup::SetAlpha(Group& target, Sequence<float> sequence) {
    return tween::run(Member<Group, float>{target, &Group::opacity}, std::move(sequence));
}

engine::Routine AnimationRectTransform::SetAnchoredPosition(Element& target,
                                                            Sequence<engine::Vec2> sequence) {
    return tween::run(Member<Element, engine::Vec2>{target, &Element::position}, std::move(sequence));
}

} // namespace Utilities
