/*
 * Answers questions about the object tree and converts points between an object's frame and the
 * world. The two conversions undo each other only because their steps run in opposite order.
 */
#include "utilities/scene/transform_utils.h"

#include "utilities/math/rotation.h"
#include "utilities/math/vector_utils.h"

namespace Utilities::TransformUtils {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

bool IsChild(const Object* obj, const Object& parent) {
    // Climbs from `obj` towards the root; a null parent ends the search with false.
    return obj && (obj == &parent || IsChild(obj->parent(), parent));
}

std::vector<Object*> GetChilds(const Object& transform) {
    std::vector<Object*> descendants;
    for (Object* child : transform.children())
        child->forEachInTree([&](Object& descendant) { descendants.push_back(&descendant); });
    return descendants;
}

Vec3 ToWorldVector(Vec3 pos, const Object& transform) {
    const Quaternion rotation = rotationOf(worldAngles(transform));
    // Without rotation, at scale 2 and position (10, 0, 0), the point (1, 0, 0) becomes (12, 0,
    // 0).
    return VectorUtils::SetAngle(pos * transform.scale(), rotation, true) + transform.position();
}

Vec2 ToWorldVector(Vec2 pos, const Object& transform) {
    return ToWorldVector(Vec3(pos, 0), transform);
}

Vec3 ToLocalVector(Vec3 pos, const Object& transform) {
    const Quaternion rotation = rotationOf(worldAngles(transform));
    // The shift is undone first and the scale last: 12 - 10 = 2, then 2 / 2 = 1.
    return VectorUtils::SetAngle(pos - transform.position(), rotation, false) / transform.scale();
}

Vec2 ToLocalVector(Vec2 pos, const Object& transform) {
    return ToLocalVector(Vec3(pos, 0), transform);
}

} // namespace Utilities::TransformUtils
