/*
 * Turns queued platform events into calls on the controls. In the world's button phase `dispatch`
 * hands each event to `handle`, which presses, drags, releases, scrolls or types. One control at a
 * time holds the press, together with the pointer that began it, and receives the drags and the
 * release wherever that pointer goes.
 */
#include "engine/ui/interaction.h"

#include "engine/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/world.h"

#include <limits>

namespace engine::ui {
namespace {

using Kind = platform::Event::Kind;

// Stands for the mouse among the finger ids, so that one field can hold either.
constexpr std::int64_t mousePointer = std::numeric_limits<std::int64_t>::min();
/// How far a press moves before it scrolls, as a share of the screen's height.
constexpr float dragThreshold = 0.015F;

/// The nearest `T` on the element or above it.
template <class T>
T* enclosing(const Element* element) {
    for (const Object* object = element ? &element->object() : nullptr; object; object = object->parent())
        if (auto* found = object->find<T>()) return found;
    return nullptr;
}

// Climbs from the element that was hit, so a solid element inside a button still counts as the
// button.
Control* controlAt(Vec2 point) {
    return enclosing<Control>(elementAt(point));
}

Vec2 within(const Control& control, Vec2 point) {
    return control.element().toScreen().reverse(point);
}

bool usable(const Control& control) {
    return control.running() && control.interactable;
}

} // namespace

Interaction& interaction() {
    return world().service<Interaction>();
}

bool Control::hovered() const {
    return interaction().hovered() == this;
}

bool Control::pressed() const {
    return interaction().pressed() == this;
}

Interaction::Interaction() {
    world().buttonPhase.add([this] { dispatch(); });
}

void Interaction::dispatch() {
    // A control that was switched off since the last phase loses the press and the hover.
    if (pressed_ && !pressed_->running()) pressed_ = nullptr;
    if (hovered_ && !hovered_->running()) hovered_ = nullptr;
    // Finding the hovered control lays out every canvas, so it is skipped when nothing happened.
    if (events_.empty()) return;
    // The queue is emptied first; events added by a handler wait for the next dispatch.
    for (const platform::Event& event : std::exchange(events_, {}))
        handle(event);
    hovered_ = mouse_ ? controlAt(*mouse_) : nullptr;
}

void Interaction::handle(const platform::Event& event) {
    const Vec2 point{event.position.x, event.position.y};
    const bool byMouse =
        event.kind == Kind::MouseMove || event.kind == Kind::MouseDown || event.kind == Kind::MouseUp;
    const std::int64_t pointer = byMouse ? mousePointer : event.finger;
    if (byMouse) mouse_ = point;
    switch (event.kind) {
    // A touch forgets the mouse position, so nothing stays hovered under a finger.
    case Kind::FingerDown: mouse_.reset(); [[fallthrough]];
    case Kind::MouseDown: return press(pointer, point);
    case Kind::FingerMove:
    case Kind::MouseMove: return holds(pointer) ? drag(point) : void();
    case Kind::FingerUp:
    case Kind::MouseUp: return holds(pointer) ? release(point) : void();
    case Kind::Wheel: return turnWheel(event.notches);
    default:
        if (focus) focus->type(event);
    }
}

void Interaction::press(std::int64_t pointer, Vec2 point) {
    // While one pointer holds a control, presses by others are ignored.
    if (pressed_ && pointer != pointer_) return;
    pressed_ = controlAt(point);
    pointer_ = pointer;
    pressPoint_ = point;
    // A press anywhere else ends the editing, even on the bare world, and does so before the new
    // control hears of its press.
    if (focus && pressed_ != focus.get()) focus->endEditing();
    // A disabled control still takes the press, but is not told.
    if (pressed_ && usable(*pressed_)) pressed_->onPress(within(*pressed_, point));
}

void Interaction::drag(Vec2 point) {
    // Only vertical movement counts: on a screen 1080 pixels high, more than 16.2.
    const bool movedFar = std::abs(point.y - pressPoint_.y) > dragThreshold * screen().size().y;
    if (movedFar && !pressed_->keepsDrags()) {
        if (auto* list = enclosing<ScrollView>(&pressed_->element()); list && list->range() > 0) {
            // The list takes over the press from the current point. The first control gets no
            // `onRelease`, so a button dragged this way is not clicked.
            pressed_ = list;
            pressed_->onPress(within(*list, point));
        }
    }
    if (usable(*pressed_)) pressed_->onDrag(within(*pressed_, point));
}

void Interaction::release(Vec2 point) {
    // Cleared before the handler runs, so the control no longer counts as pressed there. Letting
    // go counts as inside only if this control is the one found at that point.
    Control& control = *std::exchange(pressed_, nullptr);
    if (usable(control)) control.onRelease(controlAt(point) == &control);
}

void Interaction::turnWheel(float notches) const {
    // The wheel needs a known mouse position, and turns the nearest list around whatever lies
    // there.
    if (auto* list = mouse_ ? enclosing<ScrollView>(elementAt(*mouse_)) : nullptr) list->turnWheel(notches);
}

} // namespace engine::ui
