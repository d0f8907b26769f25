/*
 * Sizes are asked for from the leaves up, and places are handed out from the top down, with y
 * pointing up, so that a room's top is its `max.y`. The wanted functions recurse through flows
 * until they meet a fixed size or measured content. `layOut` then gives an element its rectangle,
 * and the placing functions derive those of its children and call `layOut` again. Widths are
 * settled before heights, because a height may depend on the width that a text wraps in.
 */
#include "engine/ui/layout.h"

#include "engine/ui/graphic.h"

#include <numeric>
#include <span>

namespace engine::ui {
namespace {

using Elements = std::vector<Element*>;
using Lengths = std::vector<float>;
using Kind = Flow::Kind;

// The values index the two parts of a vector, so X must stay 0 and Y must stay 1.
enum Axis { X, Y };

// Declared ahead because the two recurse through the list versions below, which call them for each
// child.
float wantedWidth(const Element& element);
float wantedHeight(const Element& element, float width);

Elements flowingChildren(const Element& element) {
    Elements children = shownChildren(element);
    std::erase_if(children, [](const Element* child) { return child->floats; });
    return children;
}

// Three lengths with a gap of 10 have 20 between them. Without the check for none, the unsigned
// `count - 1` would wrap around to a huge number.
float gapsBetween(std::size_t count, float gap) {
    return count == 0 ? 0 : gap * static_cast<float>(count - 1);
}

// The gaps are the starting value of the sum, so an empty line comes out as 0.
float lineLength(const Lengths& lengths, float gap) {
    return std::reduce(lengths.begin(), lengths.end(), gapsBetween(lengths.size(), gap));
}

float longest(const Lengths& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

// `Stretch` shares the branch of the centre: what cannot fill its space, such as a fixed size,
// sits in the middle. A negative `spare` makes a centred line overhang equally at both ends.
float leadIn(Align align, float spare) {
    if (align == Align::Start) return 0;
    return align == Align::End ? spare : spare / 2;
}

/// Hands what is left of `room` to the children that grow, or takes what is lacking from the unfixed ones.
Lengths fitted(Lengths lengths, const Elements& children, Axis axis, float room, float gap) {
    // `lengths` and `children` must match index for index.
    float growth = 0;
    float yielding = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        growth += children[i]->growth;
        // A growing child starts from nothing, so the length it wants has no influence on its
        // share.
        if (children[i]->growth > 0) lengths[i] = 0;
        if (children[i]->fixedSize[axis] <= 0) yielding += lengths[i];
    }
    const float spare = room - lineLength(lengths, gap);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 200 to spare and growths of 1 and 3, the two children get 50 and 150.
        if (spare > 0 && growth > 0) lengths[i] += spare * children[i]->growth / growth;
        // The unfixed children shrink in proportion. If 100 is lacking and they are 80 and 120
        // long, the factor is 1 - 100 / 200, which leaves 40 and 60. Where the fixed ones alone
        // overflow the room, the factor would be negative, so it stops at 0 and the line still
        // overflows.
        if (spare < 0 && yielding > 0 && children[i]->fixedSize[axis] <= 0)
            lengths[i] *= std::max(1 + spare / yielding, 0.0F);
    }
    return lengths;
}

Lengths wantedWidths(const Elements& children) {
    Lengths widths;
    for (const Element* child : children)
        widths.push_back(wantedWidth(*child));
    return widths;
}

Lengths wantedHeights(const Elements& children, const Lengths& widths) {
    Lengths heights;
    for (std::size_t i = 0; i < children.size(); ++i)
        heights.push_back(wantedHeight(*children[i], widths[i]));
    return heights;
}

// A room of 320 with three columns and a gap of 10 has cells of (320 - 20) / 3 = 100.
float cellWidth(const Flow& flow, float room) {
    return (room - gapsBetween(flow.columns, flow.gap)) / static_cast<float>(flow.columns);
}

// In a row the children share the room. In a column or grid each width is settled on its own and
// is capped at the cell, even a fixed one.
Lengths widthsWithin(const Flow& flow, const Elements& children, float room) {
    if (flow.kind == Kind::Row) return fitted(wantedWidths(children), children, X, room, flow.gap);
    Lengths widths;
    for (const Element* child : children) {
        const bool fills = flow.across == Align::Stretch && child->fixedSize.x <= 0;
        widths.push_back(std::min(cellWidth(flow, room), fills ? room : wantedWidth(*child)));
    }
    return widths;
}

/// The height of each line of a column or grid.
Lengths lineHeights(const Lengths& heights, int columns) {
    // Rounds up, so that a last line that is only partly filled counts: 7 children in 3 columns
    // give 9 / 3 = 3 lines. `columns` is a divisor and must not be 0.
    Lengths lines((heights.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < heights.size(); ++i)
        lines[i / columns] = std::max(lines[i / columns], heights[i]);
    return lines;
}

float wantedWidth(const Element& element) {
    if (element.fixedSize.x > 0) return element.fixedSize.x;
    // Without a flow only the element's own content counts. Its anchored children add nothing.
    if (!element.flow) {
        auto* content = element.object().find<Measured>();
        return content ? content->naturalWidth() : 0;
    }
    const Flow& flow = *element.flow;
    const Lengths widths = wantedWidths(flowingChildren(element));
    // All columns of a grid are as wide as its widest child: 3 columns, a widest child of 50 and a
    // gap of 10 give 170, plus the padding at both sides.
    return 2 * element.padding.x +
           lineLength(flow.kind == Kind::Row ? widths : Lengths(flow.columns, longest(widths)), flow.gap);
}

// `width` must be the one that the element will really get. The children are measured at the
// widths that `widthsWithin` also gives when placing, so that a text wraps alike both times.
float wantedHeight(const Element& element, float width) {
    if (element.fixedSize.y > 0) return element.fixedSize.y;
    if (!element.flow) {
        auto* content = element.object().find<Measured>();
        return content ? content->naturalHeight(width) : 0;
    }
    const Flow& flow = *element.flow;
    const Elements children = flowingChildren(element);
    const Lengths heights =
        wantedHeights(children, widthsWithin(flow, children, width - 2 * element.padding.x));
    return 2 * element.padding.y + (flow.kind == Kind::Row
                                        ? longest(heights)
                                        : lineLength(lineHeights(heights, flow.columns), flow.gap));
}

Rect hanging(Vec2 topLeft, Vec2 size) {
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

void placeRow(const Element& parent, const Elements& children, const Rect& room) {
    const Flow& flow = *parent.flow;
    const Lengths widths = widthsWithin(flow, children, room.size().x);
    float left = room.min.x + leadIn(flow.along, room.size().x - lineLength(widths, flow.gap));
    for (std::size_t i = 0; i < children.size(); ++i) {
        Element& child = *children[i];
        // A fixed height holds even beyond the room. Any other is at most the room's, and under
        // `Stretch` exactly that.
        float height = child.fixedSize.y > 0 ? child.fixedSize.y : room.size().y;
        if (flow.across != Align::Stretch) height = std::min(height, wantedHeight(child, widths[i]));
        const float top = room.max.y - leadIn(flow.across, room.size().y - height);
        layOut(child, hanging({left, top}, {widths[i], height}), parent.toScreen());
        left += widths[i] + flow.gap;
    }
}

/// A column is a grid of one column whose lines may grow and shrink.
void placeLines(const Element& parent, const Elements& children, const Rect& room) {
    const Flow& flow = *parent.flow;
    const Lengths widths = widthsWithin(flow, children, room.size().x);
    Lengths lines = lineHeights(wantedHeights(children, widths), flow.columns);
    // Only in a column does line i belong to child i, which `fitted` relies on. A grid keeps the
    // heights its children want.
    if (flow.kind == Kind::Column) lines = fitted(lines, children, Y, room.size().y, flow.gap);
    const float cell = cellWidth(flow, room.size().x);
    float top = room.max.y - leadIn(flow.along, room.size().y - lineLength(lines, flow.gap));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t line = i / flow.columns;
        const auto column = static_cast<float>(i % flow.columns);
        if (line > 0 && column == 0) top -= lines[line - 1] + flow.gap;
        const float left = room.min.x + column * (cell + flow.gap) + leadIn(flow.across, cell - widths[i]);
        layOut(*children[i], hanging({left, top}, {widths[i], lines[line]}), parent.toScreen());
    }
}

// In a parent 400 wide, anchors at 0 and 1 with offsets of 10 and -10 give a slot from 10 to 390.
Rect anchoredPlace(const Element& element, Vec2 parentSize) {
    const Rect slot{element.anchorMin * parentSize + element.offsetMin,
                    element.anchorMax * parentSize + element.offsetMax};
    const auto fills = [&](Axis axis) {
        // Anchors that coincide span nothing, so there the element takes the size it wants.
        return element.fixedSize[axis] <= 0 && element.anchorMin[axis] != element.anchorMax[axis];
    };
    const float width = fills(X) ? slot.size().x : wantedWidth(element);
    const Vec2 size{width, fills(Y) ? slot.size().y : wantedHeight(element, width)};
    // The pivot splits the difference between slot and size. An element 80 wide with its pivot at
    // 0.5 on an empty slot at 200 starts at 200 + 0.5 * (0 - 80) = 160.
    const Vec2 corner = slot.min + element.pivot * (slot.size() - size);
    return {corner, corner + size};
}

} // namespace

std::vector<Element*> shownChildren(const Element& element) {
    Elements children;
    for (const Object* child : element.object().children()) {
        if (!child->active()) continue;
        if (auto* shown = child->find<Element>()) children.push_back(shown);
    }
    return children;
}

void layOut(Element& element, const Rect& place, const Affine& parentToScreen) {
    const Object& object = element.object();
    const Vec2 pivot = element.pivot * place.size();
    element.laidOutSize_ = place.size();
    // Turns and scales about the pivot, and leaves the origin for all below at the lower left
    // corner. `position` enters only here and not in `place`, so moving an element changes no
    // sizes. This must be set before the children are placed, since they build on it.
    element.toScreen_ =
        parentToScreen *
        Affine::of(place.min + element.position + pivot, object.localAngles().z, object.localScale()) *
        Affine{-pivot};

    if (element.flow) {
        const Rect room{element.padding, place.size() - element.padding};
        (element.flow->kind == Kind::Row ? placeRow : placeLines)(element, flowingChildren(element), room);
    }
    // A flow has already placed its own children, so only the floating ones are left. Without a
    // flow, all of them are anchored.
    for (Element* child : shownChildren(element))
        if (!element.flow || child->floats)
            layOut(*child, anchoredPlace(*child, place.size()), element.toScreen_);
}

} // namespace engine::ui
