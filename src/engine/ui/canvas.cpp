/*
 * Lays out, draws and searches the element trees of the running canvases. Drawing and searching
 * both lay everything out first, so they work on rectangles that fit the present screen. Drawing
 * goes from back to front; the search goes the opposite way and stops at the first hit.
 */
#include "engine/ui/canvas.h"

#include "engine/drawing/painter.h"
#include "engine/roster.h"
#include "engine/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"

#include <ranges>

namespace engine::ui {
namespace {

// Changes the caller's painter, so the tint also reaches the control's children.
void showState(const Control& control, Painter& painter) {
    if (!control.interactable) {
        painter.tint = painter.tint * theme::disabledTint;
    } else if (control.pressed() && control.sinks()) {
        painter.tint = painter.tint * theme::pressedTint;
    }
}

// The painter is taken by value: tint and clip pass down to the children but never to siblings.
// Nested groups therefore multiply, and two of opacity 0.5 draw at 0.25.
void drawTree(const Element& element, Painter painter) {
    const Object& object = element.object();
    if (const auto* group = object.find<Group>()) painter.tint.a *= std::clamp(group->opacity, 0.0F, 1.0F);
    if (const auto* control = object.find<Control>()) showState(*control, painter);
    if (painter.tint.a <= 0) return;

    painter.toScreen = element.toScreen();
    for (Graphic* graphic : object.findAll<Graphic>())
        if (graphic->running()) graphic->draw(painter, element.area());
    // Set after the element's own graphics are drawn, so only its children are cut.
    if (element.clipsChildren) painter.clip = painter.clip.cutTo(element.screenArea());
    for (const Element* child : shownChildren(element))
        drawTree(*child, painter);
}

Element* foremostAt(Element& element, Vec2 point) {
    if (const auto* group = element.object().find<Group>(); group && !group->takesPointer) return nullptr;
    const bool inside = element.area().contains(element.toScreen().reverse(point));
    // Children may reach beyond their parent, so a miss ends the search here only if they are
    // clipped.
    if (!inside && element.clipsChildren) return nullptr;

    const std::vector<Element*> children = shownChildren(element);
    for (Element* child : children | std::views::reverse)
        if (Element* found = foremostAt(*child, point)) return found;
    return inside && (element.solid || element.object().find<Control>()) ? &element : nullptr;
}

} // namespace

void Canvas::onCreate() {
    Roster<Canvas>::enlist(*this);
}

float Canvas::pixelsPerUnit() const {
    // Without `match` the smaller ratio wins: a screen of 2400 by 1080 has ratios 1.25 and 1, so
    // the scale is 1 and the canvas is 2400 units wide. With `match` the two ratios are blended by
    // powers, so 0.5 gives their geometric mean.
    const Vec2 ratio = screen().size() / (match ? referenceSize : smallestSize);
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

std::vector<Element*> layOutCanvases() {
    std::vector<Canvas*> canvases;
    Roster<Canvas>::forEachRunning([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // The stable sort leaves canvases of equal order as the roster gave them.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);

    std::vector<Element*> roots;
    for (const Canvas* canvas : canvases) {
        const float scale = canvas->pixelsPerUnit();
        Element& root = *roots.emplace_back(&canvas->object().get<Element>());
        // The root's size is in units, and its transform turns them back into pixels: at scale 0.5
        // a screen of 960 by 540 becomes a root of 1920 by 1080.
        layOut(root, {{}, screen().size() / scale}, Affine::of({}, 0, Vec2(scale)));
    }
    return roots;
}

void drawCanvases(const Painter& painter) {
    for (const Element* root : layOutCanvases())
        drawTree(*root, painter);
}

Element* elementAt(Vec2 screenPoint) {
    const std::vector<Element*> roots = layOutCanvases();
    for (Element* root : roots | std::views::reverse)
        if (Element* found = foremostAt(*root, screenPoint)) return found;
    return nullptr;
}

} // namespace engine::ui
