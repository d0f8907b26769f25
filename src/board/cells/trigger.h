#pragma once

#include "cards/contact_layout.h"
#include "engine/contacts/collider.h"
#include "engine/signal.h"

namespace Tessavon {

class Colliders;
class FreeCell;

/// A marker on one side of a free cell. It learns from contacts which area ends there.
class Trigger final : public Component {
public:
    /// Indexes of `Triggers`.
    enum SubMarker { PreviousHalf = 0, NextHalf = 1, Middle = 2 };

    /// Makes the main marker of a side, with its sub-markers, below the centre of a cell.
    static Trigger& create(Object& centre, int side, FreeCell* owner);

    Trigger(engine::PolygonCollider& collider, int onSide, FreeCell* owner);

    Ref<Colliders> TouchCollider;
    Ref<FreeCell> freeCell;         ///< Absent for the markers around the probe card.
    List<Ref<Trigger>> Triggers;    ///< The three sub-markers of a main marker.
    AreaKind trig = AreaKind::None; ///< What a placed card shows to this side.
    Ref<engine::PolygonCollider> shape;
    int side;

    /// Shows it and its sub-markers, and lets them forget what they touched.
    void reset();

private:
    void onEnable() override;
    void onDisable() override { updates_.reset(); }
    void UpdateTrigger();

    engine::Subscription updates_;
};

/// Pairs a free cell with a field that ends at it. It has no behaviour, and the rules do not need it.
struct TriggerField final : Component {
    Ref<Colliders> TouchCollider;
    Ref<FreeCell> freecell;
};

} // namespace Tessavon
