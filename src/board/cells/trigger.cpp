/*
 * Makes the markers on the sides of a cell and derives from the area each one touches what ends
 * there. A main marker carries its sub-markers as children, so a reset of the main one reaches
 * them too. On the UpdateTrigger signal a main marker takes over the area's kind, forgets an area
 * it no longer touches, and otherwise shows or hides its sub-markers.
 */
#include "board/cells/trigger.h"

#include "board/areas/colliders.h"
#include "board/cells/free_cell.h"
#include "state/base.h"

namespace Tessavon {
namespace {

Trigger& addMarker(Object& parent, const MarkerShape& marker, int side, FreeCell* owner) {
    Object& object = parent.addChild(marker.name).setLayer(marker.layer);
    auto& shape = object.add<engine::PolygonCollider>(engine::Outline(marker.outline));
    return object.add<Trigger>(shape, side, owner);
}

} // namespace

Trigger& Trigger::create(Object& centre, int side, FreeCell* owner) {
    const SideMarkerShapes& shapes = sideMarkerShapes(side);
    Trigger& main = addMarker(centre, shapes.main, side, owner);
    for (const MarkerShape& sub : shapes.subs)
        main.Triggers.push_back(addMarker(main.object(), sub, side, owner));
    return main;
}

Trigger::Trigger(engine::PolygonCollider& collider, int onSide, FreeCell* owner)
    : freeCell(owner), shape(collider), side(onSide) {}

void Trigger::reset() {
    // UpdateTrigger may have hidden a sub-marker, so it has to be shown again for the next
    // contact.
    object().setActive(true);
    TouchCollider = nullptr;
    trig = AreaKind::None;
    for (const Ref<Trigger>& sub : Triggers)
        sub->reset();
}

void Trigger::onEnable() {
    if (freeCell) updates_ = Base.UpdateTrigger.subscribe([this] { UpdateTrigger(); });
}

void Trigger::UpdateTrigger() {
    if (!TouchCollider) return;
    // While selectioncollider is not set, the marker keeps the kind it read before.
    if (TouchCollider->selectioncollider) trig = TouchCollider->typecollider;
    // Sub-markers stop here: they keep their TouchCollider until a reset, even if the area has
    // moved away.
    if (Triggers.empty()) return;

    if (!TouchCollider->polOriginal->touches(*shape)) {
        TouchCollider = nullptr;
        trig = AreaKind::None;
        return;
    }
    // Only a river has banks and a hut area for the sub-markers to tell apart.
    const bool undivided = trig == AreaKind::Forest || trig == AreaKind::Field;
    for (const Ref<Trigger>& sub : Triggers)
        sub->object().setActive(!undivided);
}

} // namespace Tessavon
