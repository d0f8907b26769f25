/*
 * Caches a collider's world-space footprint and queues the collider with the world's contacts when
 * it changes. `reshape` drops the cache, and the next call of `footprint` traces it anew.
 * Switching on or off keeps the cache, since the place is the same.
 */
#include "engine/contacts/collider.h"

#include "engine/world.h"

namespace engine {

void Collider::reshape() {
    traced_ = false;
    reportChange();
}

void Collider::reportChange() {
    // The flag keeps a collider from being queued twice; `Contacts::enter` clears it.
    if (!changed_) world().contacts.noteChange(*this);
}

const Footprint& Collider::footprint() const {
    if (!std::exchange(traced_, true)) {
        footprint_.clear();
        trace(footprint_, object().pose());
    }
    return footprint_;
}

void PolygonCollider::addPath(Outline path) {
    paths_.push_back(std::move(path));
    reshape();
}

void PolygonCollider::setPaths(List<Outline> paths) {
    paths_ = std::move(paths);
    reshape();
}

void PolygonCollider::keepPaths(int count) {
    if (count >= pathCount()) return;
    // A negative count drops all paths, as 0 does.
    paths_.erase(paths_.begin() + std::max(count, 0), paths_.end());
    reshape();
}

void PolygonCollider::trace(Footprint& footprint, const Pose& pose) const {
    for (const Outline& path : paths_)
        footprint.add(path, pose);
}

void CircleCollider::trace(Footprint& footprint, const Pose& pose) const {
    footprint.addCircle(pose.toWorld(centre_), radius_);
}

} // namespace engine
