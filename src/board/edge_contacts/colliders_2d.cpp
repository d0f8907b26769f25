/*
 * Turns an object's polygon outline into a list of board edges and enters the collider in the
 * group of its layer. An edge is kept only if it runs along a half-unit grid line in the object's
 * own frame, so slanted sides never take part in a contact. The edges are a snapshot in board
 * coordinates: after the object moves or turns, `CollidersReset` has to run before the next
 * comparison.
 */
#include "board/edge_contacts/colliders_2d.h"

#include "board/edge_contacts/base_colliders.h"
#include "engine/contacts/collider.h"
#include "platform/log.h"

#include <cmath>

namespace Tessavon {
namespace {

// Rounding has to come before the grid test, which compares exactly: 0.4987 becomes 0.5 and
// counts, while 0.48 stays off the grid.
Vec2 toTwoDecimals(Vec2 point) {
    constexpr float hundredths = 100;
    return Vec2(std::nearbyint(point.x * hundredths), std::nearbyint(point.y * hundredths)) / hundredths;
}

bool onOneGridLine(float from, float to) {
    constexpr float gridStep = 0.5F;
    return from == to && std::fmod(from, gridStep) == 0;
}

void appendGridEdges(const Object& owner, const std::vector<Vec2>& points, List<Paths>& edges) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = toTwoDecimals(points[i]);
        // The modulo closes the outline by joining its last point to the first.
        const Vec2 to = toTwoDecimals(points[(i + 1) % points.size()]);
        if (!onOneGridLine(from.y, to.y) && !onOneGridLine(from.x, to.x)) continue;
        const Vec2 v1 = BaseColliders::GlobalVector(owner, from.x, from.y);
        const Vec2 v2 = BaseColliders::GlobalVector(owner, to.x, to.y);
        edges.push_back({v1, v2, BaseColliders::Distance(v1.x, v1.y, v2.x, v2.y)});
    }
}

} // namespace

void Colliders2D::Initialize() {
    colliders = this;
    AddCollider(*this);
    CollidersReset();
}

void Colliders2D::CollidersReset() {
    paths.clear();
    if (const auto* polygon = object().find<engine::PolygonCollider>())
        for (const engine::Outline& outline : polygon->paths())
            appendGridEdges(object(), outline.points(), paths);
}

void Colliders2D::AddCollider(Colliders2D& col) {
    List<TypeCol>& groups = BaseColliders::layer();
    auto group = std::ranges::find(groups, object().layer(), &TypeCol::layer);
    if (group == groups.end()) group = groups.insert(group, {{}, object().layer()});
    group->colliders.addOnce(col);
    add = true;
}

void Colliders2D::RemoveCollider(Colliders2D& col) {
    // The object may have changed its layer since, so every group is searched.
    for (TypeCol& group : BaseColliders::layer())
        group.colliders.remove(&col);
    add = false;
}

bool Colliders2D::IsTouch(const Colliders2D& col) const {
    int comparisons = 0;
    return IsTouch(col, comparisons);
}

// Stops at the first touch, so two colliders with four edges each cost at most 16 comparisons. A
// collider without edges touches nothing.
bool Colliders2D::IsTouch(const Colliders2D& col, int& comparisons) const {
    for (const Paths& own : paths) {
        for (const Paths& other : col.paths) {
            ++comparisons;
            if (own.touches(other)) return true;
        }
    }
    return false;
}

// Enabling again restores the place in the group only; the edges are still those of the last
// `CollidersReset`.
void Colliders2D::onEnable() {
    if (!add) AddCollider(*this);
}

void Colliders2D::onDisable() {
    if (add) RemoveCollider(*this);
    platform::logInfo("OnDisable " + object().name());
}

} // namespace Tessavon
