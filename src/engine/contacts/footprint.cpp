/*
 * Turns outlines and circles into convex parts in world space and tests two such sets for
 * touching. `add` and `addCircle` append parts and close them into a patch, which is a range of
 * indices into `parts_`. A test narrows from patch boxes to part boxes and asks Box2D only about
 * pairs whose boxes overlap.
 */
#include "engine/contacts/footprint.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace engine {

void Footprint::clear() {
    patches_.clear();
    parts_.clear();
}

void Footprint::add(const Outline& outline, const Pose& pose) {
    const std::size_t firstPart = parts_.size();
    const auto placed = [&](int index) { return pose.toWorld(outline.points()[index]); };
    for (const auto& [a, b, c] : outline.triangles())
        addPart({placed(a), placed(b), placed(c)}, 3, 0);
    closePatch(firstPart);
}

void Footprint::addCircle(Vec2 centre, float radius) {
    // The point is given three times so that the bounds can be joined as for a triangle; a corner
    // count of 1 keeps the test to the first.
    addPart({centre, centre, centre}, 1, radius);
    closePatch(parts_.size() - 1);
}

void Footprint::addPart(const std::array<Vec2, 3>& corners, int cornerCount, float radius) {
    const auto [a, b, c] = corners;
    // Each side brings half the touch distance, 0.01, so two shapes with a gap of 0.015 touch.
    const float reach = radius + touchDistance / 2;
    parts_.push_back({Rect{a, a}.joined({b, b}).joined({c, c}).grown(reach), corners, cornerCount, reach});
}

void Footprint::closePatch(std::size_t firstPart) {
    // An outline without triangles adds no part and gets no patch, so patches can be fewer than
    // paths.
    if (firstPart == parts_.size()) return;
    Rect bounds = parts_[firstPart].bounds;
    for (std::size_t i = firstPart + 1; i < parts_.size(); ++i)
        bounds = bounds.joined(parts_[i].bounds);
    // What lies nowhere touches nothing, and would upset the broad phase.
    if (std::isfinite(bounds.size().x + bounds.size().y))
        patches_.push_back({bounds, firstPart, parts_.size()});
}

bool Footprint::touches(const Footprint& other) const {
    for (const Patch& own : patches_)
        for (const Patch& theirs : other.patches_)
            if (touches(own, other, theirs)) return true;
    return false;
}

bool Footprint::touches(const Patch& own, const Footprint& other, const Patch& theirs) const {
    if (!own.bounds.overlaps(theirs.bounds)) return false;
    for (std::size_t i = own.firstPart; i < own.endPart; ++i) {
        if (!parts_[i].bounds.overlaps(theirs.bounds)) continue;
        for (std::size_t j = theirs.firstPart; j < theirs.endPart; ++j)
            if (parts_[i].touches(other.parts_[j])) return true;
    }
    return false;
}

bool Footprint::Convex::touches(const Convex& other) const {
    if (!bounds.overlaps(other.bounds)) return false;
    // The test reads only corners and radius. `b2PolygonShape::Set` would refuse a thin triangle.
    const auto shapeOf = [](const Convex& part) {
        b2PolygonShape shape;
        shape.m_count = part.cornerCount;
        shape.m_radius = part.radius;
        for (int i = 0; i < part.cornerCount; ++i)
            shape.m_vertices[i] = {part.corners[i].x, part.corners[i].y};
        return shape;
    };
    const b2PolygonShape own = shapeOf(*this);
    const b2PolygonShape theirs = shapeOf(other);
    b2Transform inPlace;
    // The corners are already in world space, so neither shape is moved for the test.
    inPlace.SetIdentity();
    return b2TestOverlap(&own, 0, &theirs, 0, inPlace, inPlace);
}

} // namespace engine
