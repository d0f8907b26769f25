#pragma once

#include "board/edge_contacts/paths.h"

namespace Tessavon {

/// Reduces its object's polygon collider to the edges on the half-unit grid, for the sweep of
/// `BaseColliders`. It takes part from `Initialize` on, while it is enabled.
class Colliders2D : public Component {
public:
    /// Registers it and reads its edges.
    void Initialize();
    /// Reads the edges anew; they do not follow the object by themselves.
    void CollidersReset();
    void RemovePath(const Paths& p) { paths.remove(p); }

    /// Puts `col` in the group of *this* object's layer, and marks *this* collider as registered.
    void AddCollider(Colliders2D& col);
    /// The reverse.
    void RemoveCollider(Colliders2D& col);

    /// Whether an edge of this collider touches one of `col`, whatever their layers.
    bool IsTouch(const Colliders2D& col) const;
    /// As `IsTouch`, adding to `comparisons` the number of pairs of edges that it tried.
    bool IsTouch(const Colliders2D& col, int& comparisons) const;

    /// Called by the sweep for each touching partner. It may remove or destroy colliders.
    virtual void OnColliders(Colliders2D& /*col*/) {}

    /// Itself, once initialised.
    Ref<Colliders2D> colliders;
    List<Paths> paths;
    /// Whether it counts as registered. It starts set, so that the first enabling leaves that to
    /// `Initialize`.
    bool add = true;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { RemoveCollider(*this); }
};

} // namespace Tessavon
