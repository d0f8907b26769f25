#include "engine/input.h"

#include "engine/ui/interaction.h"
#include "engine/world.h"

namespace engine {
namespace {

using Kind = platform::Event::Kind;

Vec2 positionOf(const platform::Event& event) {
    return {event.position.x, event.position.y};
}

bool isFinger(Kind kind) {
    return kind == Kind::FingerDown || kind == Kind::FingerMove || kind == Kind::FingerUp;
}

} // namespace

Input& input() {
    return world().service<Input>();
}

Input::Input() {
    world().inputPhase.add([this] { beginFrame(); });
    ui::interaction();
}

void Input::beginFrame() {
    mouseDown_ = mouseUp_ = backPressed_ = releasedInFrame_ = false;
    wheel_ = 0;
    ageTouches();
    for (; !queue_.empty() && !mustWait(queue_.front()); queue_.pop_front())
        take(queue_.front());
}

void Input::ageTouches() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = world().clock.realFrameTime();
    }
}

// A press keeps its place for a frame, and what follows a release meets the screen that it led to.
bool Input::mustWait(const platform::Event& event) {
    if (!isFinger(event.kind)) return mouseDown_ || releasedInFrame_ || backPressed_;
    if (event.kind == Kind::FingerDown && releasedInFrame_) return true;
    const Touch* touch = findTouch(event.finger);
    return touch && touch->phase == TouchPhase::Began;
}

void Input::take(const platform::Event& event) {
    isFinger(event.kind) ? takeFinger(event) : takeMouse(event);
    backPressed_ |= event.kind == Kind::KeyDown && event.key == platform::Key::Back;
    releasedInFrame_ |= event.kind == Kind::MouseUp || event.kind == Kind::FingerUp;
    ui::interaction().post(event);
}

void Input::takeMouse(const platform::Event& event) {
    switch (event.kind) {
    case Kind::MouseMove: mousePosition_ = positionOf(event); break;
    case Kind::MouseDown:
        mousePosition_ = positionOf(event);
        touchUsedLast_ = false;
        mouseDown_ = mouseHeld_ = !ui::elementAt(mousePosition_);
        break;
    case Kind::MouseUp:
        mousePosition_ = positionOf(event);
        mouseUp_ = std::exchange(mouseHeld_, false);
        break;
    case Kind::Wheel:
        if (!ui::elementAt(mousePosition_)) wheel_ += event.notches;
        break;
    default: break;
    }
}

void Input::takeFinger(const platform::Event& event) {
    const Vec2 position = positionOf(event);
    if (Touch* touch = findTouch(event.finger)) {
        touch->deltaPosition += position - std::exchange(touch->position, position);
        touch->phase = event.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Moved;
    } else if (event.kind == Kind::FingerDown) {
        touchUsedLast_ = true;
        if (ui::elementAt(position)) return;
        const auto id = static_cast<int>(event.finger);
        touches_.push_back({.fingerId = id, .position = position, .rawPosition = position, .tapCount = 1});
    }
}

Touch* Input::findTouch(std::int64_t finger) {
    const auto found = std::ranges::find(touches_, static_cast<int>(finger), &Touch::fingerId);
    return found == touches_.end() ? nullptr : &*found;
}

} // namespace engine
