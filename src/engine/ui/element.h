#pragma once

#include "engine/drawing/affine.h"
#include "engine/object.h"

#include <optional>

namespace engine::ui {

/// Points of a rectangle, in fractions of its size from the lower left.
namespace anchor {
inline const Vec2 topLeft{0, 1}, top{0.5F, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5F}, centre{0.5F, 0.5F}, right{1, 0.5F};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5F, 0}, bottomRight{1, 0};
} // namespace anchor

/// Start is the left or the top.
enum class Align { Start, Centre, End, Stretch };

/// How an element arranges its children, in place of their anchors.
struct Flow {
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    float gap = 0;
    /// Where the children sit across the flow.
    Align across = Align::Stretch;
    /// Where they sit along it, when room is left over.
    Align along = Align::Start;
    int columns = 1;
};

/// The rectangle of one object of the interface, in the units of its canvas; y grows upwards. At first it
/// fills its parent. The object's scale and turn apply about the pivot. The setters can be chained.
class Element final : public Component {
public:
    /// The part of the parent that is this element's slot, before the offsets move its corners.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin;
    Vec2 offsetMax;
    /// The point of the element that lies on the same point of its slot.
    Vec2 pivot{0.5F, 0.5F};
    /// A shift from there, which also works within a row, column or grid.
    Vec2 position;
    /// A side of 0 fills the slot or, where the slot is a mere point, fits the content.
    Vec2 fixedSize;
    /// Its share of the room left over in its parent's row or column.
    float growth = 0;
    /// Whether it keeps to its anchors although its parent has a flow.
    bool floats = false;
    /// Whether it stops the pointer from reaching what lies behind it. Controls always do.
    bool solid = false;
    bool clipsChildren = false;
    /// Room kept free around the children of its flow, on each side.
    Vec2 padding;
    std::optional<Flow> flow;

    /// Adds an empty element.
    Element& child(std::string name);

    /// Pins the element's own `point` to that point of its parent.
    Element& at(Vec2 point, Vec2 shift = {});
    /// Stretches it between two points of its parent.
    Element& span(Vec2 from, Vec2 to);
    Element& inset(float left, float top, float right, float bottom);
    Element& inset(float all) { return inset(all, all, all, all); }
    Element& size(float width, float height);
    Element& size(float side) { return size(side, side); }
    Element& width(float width) { return size(width, fixedSize.y); }
    Element& height(float height) { return size(fixedSize.x, height); }
    Element& grow(float share = 1);
    Element& floating();
    Element& blocking();
    Element& hidden();
    Element& named(std::string name);

    /// Children that do not fit shrink, unless their size is fixed.
    Element& row(float gap = 0, Align along = Align::Start, Align across = Align::Centre);
    Element& column(float gap = 0, Align along = Align::Start, Align across = Align::Stretch);
    /// Equal columns; each row is as high as its highest child.
    Element& grid(int columns, float gap = 0);
    Element& pad(float sides, float topAndBottom);
    Element& pad(float all) { return pad(all, all); }

    template <class T>
    T& get() const {
        return object().get<T>();
    }
    /// Adds a component to the element's object.
    template <class T, class... Arguments>
    Element& with(Arguments&&... arguments) {
        object().add<T>(std::forward<Arguments>(arguments)...);
        return *this;
    }
    /// Points a handle at the element's object or at one of its components.
    template <class T>
    Element& bind(Ref<T>& handle) {
        if constexpr (std::same_as<T, Object>)
            handle = object();
        else
            handle = get<T>();
        return *this;
    }

    /// Its size when last laid out, which happens for drawing, for the pointer and on `layOutCanvases`.
    Vec2 laidOutSize() const { return laidOutSize_; }
    /// Its rectangle in its own units, from its lower left corner.
    Rect area() const { return {{}, laidOutSize_}; }
    /// From its own units to screen pixels.
    const Affine& toScreen() const { return toScreen_; }
    Rect screenArea() const { return toScreen_.bounds(area()); }

private:
    friend void layOut(Element& element, const Rect& place, const Affine& parentToScreen);

    Vec2 laidOutSize_;
    Affine toScreen_;
};

/// Fades an element with all below it.
class Group final : public Component {
public:
    explicit Group(float startOpacity = 1) : opacity(startOpacity) {}

    float opacity;
    /// Cleared, the pointer passes through the whole group.
    bool takesPointer = true;
};

} // namespace engine::ui
