#pragma once

#include "engine/signal.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// Something that the player works with the pointer. Points are in the units of its element.
class Control : public Graphic {
public:
    /// Cleared, the control is dimmed and does nothing, though it still stops the pointer.
    bool interactable = true;

    bool hovered() const;
    bool pressed() const;
    /// Whether it darkens while pressed.
    virtual bool sinks() const { return false; }
    void draw(const Painter& /*painter*/, const Rect& /*area*/) override {}

private:
    friend class Interaction;

    /// Whether a drag that begins here stays here, and does not scroll a list around it.
    virtual bool keepsDrags() const { return false; }
    virtual void onPress(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    virtual void onRelease(bool /*inside*/) {}
};

class Button final : public Control {
public:
    /// Raised when a press that began on the button is let go on it.
    Signal<> clicked;

    bool sinks() const override { return true; }

private:
    void onRelease(bool inside) override {
        if (inside) clicked.emit();
    }
};

} // namespace engine::ui
