#pragma once

#include "engine/color.h"
#include "engine/ui/element.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// Something drawn in the rectangle of the element on its object, while it is enabled: before the
/// element's children, and in the order the graphics were added.
class Graphic : public Component {
public:
    /// Multiplies what is drawn; for a text, the colour of its letters.
    Color color;

    Element& element() const { return object().get<Element>(); }
    virtual void draw(const Painter& painter, const Rect& area) = 0;
};

/// Content that knows how much room it would like.
class Measured {
public:
    virtual float naturalWidth() = 0;
    virtual float naturalHeight(float width) = 0;

protected:
    ~Measured() = default;
};

} // namespace engine::ui
