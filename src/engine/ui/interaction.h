#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "platform/media/event.h"

namespace engine::ui {

class TextInput;

/// Hands the frame's events to the controls, in its button phase. One pointer works them at a time.
class Interaction {
public:
    Interaction();

    void post(const platform::Event& event) { events_.push_back(event); }
    const Control* hovered() const { return hovered_.get(); }
    const Control* pressed() const { return pressed_.get(); }
    /// The field that takes what is typed.
    Ref<TextInput> focus;

private:
    void dispatch();
    void handle(const platform::Event& event);
    void press(std::int64_t pointer, Vec2 point);
    void drag(Vec2 point);
    void release(Vec2 point);
    void turnWheel(float notches) const;
    bool holds(std::int64_t pointer) const { return pressed_ && pointer_ == pointer; }

    std::vector<platform::Event> events_;
    std::optional<Vec2> mouse_;
    Ref<Control> hovered_;
    Ref<Control> pressed_;
    std::int64_t pointer_ = 0;
    Vec2 pressPoint_;
};

Interaction& interaction();

} // namespace engine::ui
