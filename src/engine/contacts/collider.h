#pragma once

#include "engine/component.h"
#include "engine/contacts/footprint.h"
#include "engine/containers.h"

namespace engine {

/// A shape that makes contacts while it is running. It follows its object's position and angle, but
/// not its scale, and lies on its object's layer.
class Collider : public Component {
public:
    /// Plain geometry at the time of the call, whatever the layers and whether either is running.
    bool touches(const Collider& other) const { return footprint().touches(other.footprint()); }

protected:
    /// To be called when the shape or its place has changed.
    void reshape();

private:
    friend class Contacts;
    friend class Object;

    virtual void trace(Footprint& footprint, const Pose& pose) const = 0;
    void onEnable() final { reportChange(); }
    void onDisable() final { reportChange(); }
    void reportChange();
    const Footprint& footprint() const;

    bool changed_ = false;
    mutable bool traced_ = false;
    mutable Footprint footprint_;
    std::vector<int> proxies_;
};

/// Any number of paths, given in the object's own frame.
class PolygonCollider final : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(Outline path) : paths_{std::move(path)} {}
    explicit PolygonCollider(List<Outline> paths) : paths_(std::move(paths)) {}

    const List<Outline>& paths() const { return paths_; }
    int pathCount() const { return paths_.count(); }
    void addPath(Outline path);
    void setPaths(List<Outline> paths);
    /// Drops all paths after the first `count`.
    void keepPaths(int count);

private:
    void trace(Footprint& footprint, const Pose& pose) const override;

    List<Outline> paths_;
};

class CircleCollider final : public Collider {
public:
    /// `centre` is given in the object's own frame.
    explicit CircleCollider(float radius, Vec2 centre = {}) : radius_(radius), centre_(centre) {}

private:
    void trace(Footprint& footprint, const Pose& pose) const override;

    float radius_;
    Vec2 centre_;
};

} // namespace engine
