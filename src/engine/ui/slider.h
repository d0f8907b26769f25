#pragma once

#include "engine/ui/control.h"
#include "engine/ui/panel.h"

namespace engine::ui {

/// A knob on a track that picks one of the whole numbers of a range.
class Slider final : public Control {
public:
    /// `lowest` must be below `highest`.
    Slider(int lowest, int highest) : lowest_(lowest), highest_(highest), value_(lowest) {}

    /// Raised when the player moves it, and not by `setValue`.
    Signal<int> changed;

    int value() const { return value_; }
    void setValue(int value) { value_ = std::clamp(value, lowest_, highest_); }
    void draw(const Painter& painter, const Rect& area) override;

private:
    bool keepsDrags() const override { return true; }
    void onPress(Vec2 point) override { onDrag(point); }
    void onDrag(Vec2 point) override;

    int lowest_;
    int highest_;
    int value_;
    BoxBrush track_;
    BoxBrush bar_;
    BoxBrush knob_;
};

} // namespace engine::ui
