#pragma once

#include "engine/geometry.h"
#include "platform/media/event.h"

#include <deque>
#include <utility>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are screen pixels from the lower left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 rawPosition;   ///< Where the finger came down.
    Vec2 deltaPosition; ///< Since the last frame.
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does to the world in this frame. A press that begins on the interface, and the wheel
/// over it, belong to the interface and never show here. A press and its release never share a frame.
class Input {
public:
    Input();

    /// Queues an event for the coming frames.
    void feed(platform::Event event) { queue_.push_back(std::move(event)); }
    bool anyQueued() const { return !queue_.empty(); }

    /// In screen pixels from the lower left.
    Vec2 mousePosition() const { return mousePosition_; }
    /// The primary button went down in this frame; it also counts as held.
    bool mouseDown() const { return mouseDown_; }
    bool mouseHeld() const { return mouseHeld_; }
    /// The primary button was let go in this frame.
    bool mouseUp() const { return mouseUp_; }
    /// How many notches the wheel turned in this frame, away from the player positive. A touch pad's
    /// precise scroll counts in fractions of a notch.
    float wheel() const { return wheel_; }
    /// The fingers in the order they came down. One that lifts is still listed in that frame.
    const std::vector<Touch>& touches() const { return touches_; }
    /// The back key went down in this frame.
    bool backPressed() const { return backPressed_; }
    /// As `backPressed`, and whoever asks later in this frame finds no press.
    bool takeBackPress() { return std::exchange(backPressed_, false); }
    /// Whether the latest press came from a finger and not from the mouse.
    bool touchUsedLast() const { return touchUsedLast_; }

private:
    void beginFrame();
    void ageTouches();
    bool mustWait(const platform::Event& event);
    void take(const platform::Event& event);
    void takeMouse(const platform::Event& event);
    void takeFinger(const platform::Event& event);
    Touch* findTouch(std::int64_t finger);

    std::deque<platform::Event> queue_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    float wheel_ = 0;
    bool mouseDown_ = false;
    bool mouseHeld_ = false;
    bool mouseUp_ = false;
    bool backPressed_ = false;
    bool touchUsedLast_ = false;
    bool releasedInFrame_ = false;
};

Input& input();

} // namespace engine
