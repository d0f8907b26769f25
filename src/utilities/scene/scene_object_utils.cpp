/*
 * Thin helpers that copy templates into a parent and destroy objects, components or children.
 */
#include "utilities/scene/scene_object_utils.h"

namespace Utilities::SceneObjectUtils {

using engine::Object;
using engine::Vec3;

Object& CopyTemplate(const engine::Template& recipe, Object& parent) {
    return spawn(recipe, &parent).setLocalPosition(Vec3(0)).setLocalAngles(Vec3(0)).setLocalScale(Vec3(1));
}

void Destroy(Object& object) {
    object.destroy();
}

void Destroy(engine::Component& component) {
    component.destroy();
}

void DestroyChildren(Object& object) {
    // Walks a copy of the list, so that destroying a child cannot disturb the loop.
    for (Object* child : std::vector(object.children()))
        Destroy(*child);
}

} // namespace Utilities::SceneObjectUtils
