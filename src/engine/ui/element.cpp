/*
 * Implements the chained setters of an element. They only store values, or pass a name or state on
 * to the object; the rectangle itself changes at the next layout.
 */
#include "engine/ui/element.h"

namespace engine::ui {

Element& Element::child(std::string name) {
    return object().addChild(std::move(name)).add<Element>();
}

// Collapses the slot to a single point, overwriting any earlier `span`.
Element& Element::at(Vec2 point, Vec2 shift) {
    pivot = point;
    position = shift;
    return span(point, point);
}

Element& Element::span(Vec2 from, Vec2 to) {
    anchorMin = from;
    anchorMax = to;
    return *this;
}

// Positive amounts move each side inwards, hence the minus signs: an inset of 12 all round makes
// the element 24 units narrower and lower.
Element& Element::inset(float left, float top, float right, float bottom) {
    offsetMin = {left, bottom};
    offsetMax = {-right, -top};
    return *this;
}

Element& Element::size(float width, float height) {
    fixedSize = {width, height};
    return *this;
}

Element& Element::grow(float share) {
    growth = share;
    return *this;
}

Element& Element::floating() {
    floats = true;
    return *this;
}

Element& Element::blocking() {
    solid = true;
    return *this;
}

Element& Element::hidden() {
    object().setActive(false);
    return *this;
}

Element& Element::named(std::string name) {
    object().setName(std::move(name));
    return *this;
}

Element& Element::row(float gap, Align along, Align across) {
    // `Flow` lists `across` before `along`, the reverse of the parameters, so the order here
    // matters.
    flow = {Flow::Kind::Row, gap, across, along};
    return *this;
}

Element& Element::column(float gap, Align along, Align across) {
    flow = {Flow::Kind::Column, gap, across, along};
    return *this;
}

Element& Element::grid(int columns, float gap) {
    // The alignments keep the defaults of `Flow`: stretched across, starting at the top.
    flow = {.kind = Flow::Kind::Grid, .gap = gap, .columns = columns};
    return *this;
}

Element& Element::pad(float sides, float topAndBottom) {
    padding = {sides, topAndBottom};
    return *this;
}

} // namespace engine::ui
