#pragma once

#include "engine/ui/control.h"
#include "engine/ui/panel.h"

namespace engine::ui {

/// A window on a taller element, which is moved by dragging and by the wheel.
class ScrollView final : public Control {
public:
    /// The room at the right of the content that the bar is drawn in.
    static constexpr float gutter = 24;

    explicit ScrollView(Element& content) : content_(content) {}

    /// How far the content can move, as last laid out.
    float range() const;
    /// How far it has moved; 0 shows its top.
    float offset() const { return content_->position.y; }
    void scrollTo(float offset);
    void turnWheel(float notches);
    void draw(const Painter& painter, const Rect& area) override;

private:
    bool keepsDrags() const override { return true; }
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onFrame() override;
    float barLength() const;

    Ref<Element> content_;
    float lastPointerHeight_ = 0;
    bool holdsBar_ = false;
    float lastOffset_ = 0;
    float speed_ = 0;
    BoxBrush bar_;
};

} // namespace engine::ui
