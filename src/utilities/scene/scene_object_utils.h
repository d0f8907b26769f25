#pragma once

#include "engine/template.h"
#include "engine/world.h"
#include "utilities/scene/transform_utils.h"

/// Making, copying, destroying and searching objects and their components.
namespace Utilities::SceneObjectUtils {

/// A new child of `parent`, at its origin, whose components come alive once they are all there.
template <class... Components>
engine::Object& Create(std::string name, engine::Object& parent) {
    engine::Object& object = parent.addChild(std::move(name));
    engine::world().objects.build([&] { (object.add<Components>(), ...); });
    return object;
}

/// A copy at the origin of `parent`, neither turned nor scaled, whatever the template says.
engine::Object& CopyTemplate(const engine::Template& recipe, engine::Object& parent);

void Destroy(engine::Object& object);
void Destroy(engine::Component& component);
void DestroyChildren(engine::Object& object);

/// *Every* `T` of each child, followed by the *first* `T` of each of that child's descendants.
template <class T>
std::vector<T*> GetChilds(const engine::Object& object) {
    std::vector<T*> components;
    for (const engine::Object* child : object.children()) {
        std::ranges::copy(child->findAll<T>(), std::back_inserter(components));
        std::ranges::copy(TransformUtils::GetChilds<T>(*child), std::back_inserter(components));
    }
    return components;
}

using TransformUtils::GetParent;

template <class T>
T& GetOrAddComponent(engine::Object& object) {
    T* const component = object.find<T>();
    return component ? *component : object.add<T>();
}

/// Gives the `T` of `destination`, which is added if it is missing, the enabled state of `source` and the
/// listed data members: `CopyComponent(renderer, other, &SpriteRenderer::sprite, &SpriteRenderer::color)`.
template <class T, class... Members>
T& CopyComponent(const T& source, engine::Object& destination, Members... members) {
    static_assert(std::conjunction_v<std::is_member_object_pointer<Members>...>);
    T& copy = GetOrAddComponent<T>(destination);
    ((copy.*members = source.*members), ...);
    copy.setEnabled(source.enabled());
    return copy;
}

/// Fills `component` unless it is alive already, and tells whether it is then.
template <class T>
bool TryGetOrAddComponent(engine::Object& object, engine::Ref<T>& component) {
    if (!component) component = GetOrAddComponent<T>(object);
    return static_cast<bool>(component);
}

/// Fills `list` from `GetChilds` unless it holds something already, and tells whether it does then.
template <class T>
bool TryGetChildComponents(const engine::Object& object, std::vector<engine::Ref<T>>& list) {
    if (list.empty()) std::ranges::copy(GetChilds<T>(object), std::back_inserter(list));
    return !list.empty();
}

} // namespace Utilities::SceneObjectUtils
