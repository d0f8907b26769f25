#pragma once

#include "engine/object.h"

#include <ranges>

/// Walks through the tree of objects, and conversions between an object's frame and the world.
namespace Utilities::TransformUtils {

/// Whether `obj` is `parent` or lies below it.
bool IsChild(const engine::Object* obj, const engine::Object& parent);

/// Every descendant, each followed at once by its own.
std::vector<engine::Object*> GetChilds(const engine::Object& transform);

/// The first `T` of each descendant that has one, in the same order.
template <class T>
std::vector<T*> GetChilds(const engine::Object& transform) {
    std::vector<T*> components;
    for (const engine::Object* descendant : GetChilds(transform))
        if (T* component = descendant->find<T>()) components.push_back(component);
    return components;
}

/// The `T` of the nearest object above `transform` that has one, or null.
template <class T>
T* GetParent(const engine::Object& transform) {
    for (const engine::Object* above = transform.parent(); above; above = above->parent())
        if (T* component = above->find<T>()) return component;
    return nullptr;
}

/// Scales, turns and shifts a point of the object's own frame into the world.
engine::Vec3 ToWorldVector(engine::Vec3 pos, const engine::Object& transform);
engine::Vec2 ToWorldVector(engine::Vec2 pos, const engine::Object& transform);
/// The reverse, for an object whose scale is nowhere zero.
engine::Vec3 ToLocalVector(engine::Vec3 pos, const engine::Object& transform);
engine::Vec2 ToLocalVector(engine::Vec2 pos, const engine::Object& transform);

/// Converts the points in place.
template <std::ranges::range Points>
Points& ToWorldPoints(Points& points, const engine::Object& transform) {
    for (auto& point : points)
        point = ToWorldVector(point, transform);
    return points;
}

template <std::ranges::range Points>
Points& ToLocalPoints(Points& points, const engine::Object& transform) {
    for (auto& point : points)
        point = ToLocalVector(point, transform);
    return points;
}

} // namespace Utilities::TransformUtils
